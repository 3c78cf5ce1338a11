// TMultiTextBox: a read-out of several fixed markup lines, each with its own alignment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "owl/color.h"
#include "owl/geometry.h"
#include "scenekit/output_box.h"

class TDC;
class TObjWindow;

class TMultiTextBox : public TOutputBox {
  public:
    // One alignment character per line ('L', 'C', 'R' in either case); texts holds as many
    // entries as there are alignments and is copied.
    TMultiTextBox(TObjWindow* parent, int id, const TRect& rect, std::string alignments,
                  const std::string* texts, TColor colour);
    ~TMultiTextBox() override;

    int GetLineCount() const { return lineCount; }

    void DrawOutputText(TDC& dc) const override;

  private:
    std::string alignments;
    std::int16_t lineCount;
    std::vector<std::string> texts;
    TColor colour;
};

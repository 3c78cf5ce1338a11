// TMultiValueBox: a read-out of several lines, each a number shown through its own printf
// format in markup with its own alignment; it takes (line, number) pairs from an event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "owl/color.h"
#include "owl/geometry.h"
#include "scenekit/output_box.h"

class TDC;
class TEvInfoBase;
class TObjWindow;

class TMultiValueBox : public TOutputBox {
  public:
    // The payload of the event RfSetValue answers.
    struct TMultiState {
        std::int16_t index;
        double value;
    };

    // One alignment character per line ('L', 'C', 'R' in either case); formats and values
    // hold as many entries as there are alignments and are copied.
    TMultiValueBox(TObjWindow* parent, int id, const TRect& rect, std::string alignments,
                   const std::string* formats, const double* values, TColor colour);
    ~TMultiValueBox() override;

    // values[index] := v and a redraw at once; an index outside the lines changes nothing.
    void SetValue(int index, double v);
    int GetLineCount() const { return lineCount; }
    // The line's value; 0.0 outside the lines.
    double GetValue(int index) const;
    // The capacity of the text buffer: the longest format's length + 20, the NUL included.
    std::size_t GetBufferSize() const { return buffer.size(); }

    // Response function for a TEvInfo<TMultiState> link; ignored outside the box's modes.
    void RfSetValue(const TEvInfoBase* info);

    void DrawOutputText(TDC& dc) const override;

  private:
    std::string alignments;
    std::int16_t lineCount;
    std::vector<std::string> formats;
    std::vector<double> values;
    mutable std::vector<char> buffer;
    TColor colour;
};

// TTextGadget: a gadget that shows a line of text in its window's font.
#pragma once

#include <string>

#include "owl/gadget.h"

class TTextGadget : public TGadget {
  public:
    enum TAlign { Left, Center, Right };

    // numChars: the width in average characters of the window's font (a wide-as-possible
    // gadget takes at least that).
    TTextGadget(int id = 0, TBorderStyle borderStyle = Recessed, TAlign align = Left,
                uint numChars = 10, const char* text = nullptr);

    const char* GetText() const { return Text.c_str(); }
    // Repaints only when the text changes.
    void SetText(const char* text);
    TAlign GetAlign() const { return Align; }

    void GetDesiredSize(TSize& size) override;

  protected:
    void Paint(TDC& dc) override;

    std::string Text;
    TAlign Align;
    uint NumChars;
};

// TTextDecoration: a markup text at the reference point, either starting its base line there or,
// when aligned, with its box placed on the point by TA_ flags.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/rgn_decoration.h"

class TTextDecoration : public TRgnDecoration {
  public:
    // aligned non-zero uses alignment (TA_ flags); with 0 the alignment is ignored.
    TTextDecoration(TObj* parent, const TPoint& ref, std::string text, int aligned,
                    unsigned alignment);

    // DrawMetaText at (0, 0); its box is reported as updated.
    void Show(TDC& dc) const override;
    // The box of the text, measured in a DC of the object's window.
    TRect GetRoughRect() const override;

    const std::string& GetText() const { return text; }
    void SetText(std::string t) { text = std::move(t); }
    // const char* payload; a null text becomes empty.
    void RfSetText(const TEvInfoBase* info);

    bool IsAligned() const { return aligned != 0; }
    unsigned GetAlignment() const { return alignment; }

  protected:
    // The text's box with the settings of the decoration, its base point at p.
    TRect TextBox(TDC& dc, const TPoint& p) const;
    void PutText(TDC& dc, const TPoint& p) const;

    std::uint16_t alignment;
    std::int16_t aligned;
    std::string text;
};

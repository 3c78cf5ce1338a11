// TTextGadget: size from the font's metrics, text drawn inside the borders.
#include "owl/textgadg.h"

#include "owl/gadgetwi.h"

// Shows one line of text in a gadget whose size comes from the window font and NumChars, not from
// the text itself. A changed text therefore needs a repaint, which SetText asks for, but no new
// layout.
TTextGadget::TTextGadget(int id, TBorderStyle borderStyle, TAlign align, uint numChars,
                         const char* text)
    : TGadget(id, borderStyle), Text(text ? text : ""), Align(align), NumChars(numChars) {
    Margins = TMargins(TMargins::Pixels, 2, 2, 1, 1);
}

void TTextGadget::SetText(const char* text) {
    std::string t = text ? text : "";
    // Setting the same text again causes no repaint.
    if (t != Text) {
        Text = std::move(t);
        Invalidate(true);
    }
}

void TTextGadget::GetDesiredSize(TSize& size) {
    TGadget::GetDesiredSize(size);
    // Without a window there is no font to measure, so the base size stands.
    if (!Window) {
        return;
    }
    TScreenDC dc;
    dc.SelectObject(Window->GetFont());
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    if (ShrinkWrapWidth) {
        // Ten characters at an average width of 7 add 70 pixels to the base width.
        size.cx += int(NumChars) * tm.tmAveCharWidth;
    }
    if (ShrinkWrapHeight) {
        size.cy += tm.tmHeight;
    }
}

void TTextGadget::Paint(TDC& dc) {
    PaintBorder(dc);
    if (Text.empty() || !Window) {
        return;
    }
    TRect inner;
    GetInnerRect(inner);
    dc.SelectObject(Window->GetFont());
    dc.SetTextColor(::GetSysColor(Enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    dc.SetBkMode(TRANSPARENT);
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as it
    // is.
    uint format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                  (Align == Center  ? DT_CENTER
                   : Align == Right ? DT_RIGHT
                                    : DT_LEFT);
    dc.IntersectClipRect(inner);
    dc.DrawText(Text.c_str(), int(Text.size()), inner, format);
    dc.RestoreFont();
}

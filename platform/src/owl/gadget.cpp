// TGadget and TSeparatorGadget: bounds, borders, margins and the 3-D border looks.
#include "owl/gadget.h"

#include "owl/gadgetwi.h"

namespace {

// A frame of `width` one-pixel rings: top and left in one colour, bottom and right in another.
void Bevel(TDC& dc, TRect r, int topLeftColor, int bottomRightColor, int width) {
    // The brushes are locals, so their GDI handles go away when the function returns.
    TBrush tl(::GetSysColor(topLeftColor));
    TBrush br(::GetSysColor(bottomRightColor));
    for (int i = 0; i < width && !r.IsEmpty(); ++i) {
        // The top strip stops one pixel before the right edge and the left strip one before the
        // bottom, so the top-right and bottom-left corners take the bottom-right colour.
        dc.FillRect(TRect(r.left, r.top, r.right - 1, r.top + 1), tl);
        dc.FillRect(TRect(r.left, r.top + 1, r.left + 1, r.bottom - 1), tl);
        dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), br);
        dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom - 1), br);
        // The next ring lies one pixel further in; a small gadget runs out of area before `width`
        // is reached, and the loop stops there.
        r.Inflate(-1, -1);
    }
}

}  // namespace

// ---- TGadget ------------------------------------------------------------------------------

TGadget::TGadget(int id, TBorderStyle borderStyle) : Id(id) {
    SetBorderStyle(borderStyle);
}

// The window's list owns its gadgets, so Remove() gives up that ownership without deleting; a
// second delete would follow otherwise. DetachAll() clears Window first, which keeps this branch
// from running while the list is being emptied.
TGadget::~TGadget() {
    if (Window) {
        Window->TGadgetWindow::Remove(*this);  // no window may keep a deleted gadget
    }
}

void TGadget::SetBorders(const TBorders& borders) {
    Borders = borders;
    if (Window) {
        Window->LayoutSession();
    }
}

void TGadget::SetMargins(const TMargins& margins) {
    Margins = margins;
    if (Window) {
        Window->LayoutSession();
    }
}

// Widths are counted in border units, not pixels: None takes 0, Embossed 2 for its two rings, the
// other styles 1. SetBorders() then starts the layout.
void TGadget::SetBorderStyle(TBorderStyle borderStyle) {
    BorderStyle = borderStyle;
    uint width = borderStyle == None ? 0 : borderStyle == Embossed ? 2 : 1;
    TBorders b;
    b.Left = b.Right = b.Top = b.Bottom = width;
    SetBorders(b);
}

// Invalidates twice, since Invalidate() works from the current Bounds: once for the area being
// left, once for the new one. Equal bounds cause no repaint.
void TGadget::SetBounds(const TRect& rect) {
    if (rect != Bounds) {
        Invalidate();
        Bounds = rect;
        Invalidate();
    }
}

// Stores the flags without a layout; they count the next time GetDesiredSize() is asked.
void TGadget::SetShrinkWrap(bool shrinkWrapWidth, bool shrinkWrapHeight) {
    ShrinkWrapWidth = shrinkWrapWidth;
    ShrinkWrapHeight = shrinkWrapHeight;
}

void TGadget::SetSize(const TSize& size) {
    FixedSize = size;
    if (Window) {
        Window->LayoutSession();
    }
}

int TGadget::BorderWidth() const {
    return ::GetSystemMetrics(SM_CXBORDER);
}

// Layout units depend on the window's font, so a gadget outside a window gets the value back
// unconverted.
int TGadget::MarginPixels(int value) const {
    switch (Margins.Units) {
        case TMargins::LayoutUnits:
            return Window ? Window->LayoutUnitsToPixels(value) : value;
        case TMargins::BorderUnits:
            return value * BorderWidth();
        default:
            return value;
    }
}

// Border and margin add up per side: an Embossed border of 2 units at 1 pixel each with a 3 pixel
// margin gives 5.
void TGadget::GetOuterSizes(int& left, int& right, int& top, int& bottom) const {
    int bw = BorderWidth();
    left = int(Borders.Left) * bw + MarginPixels(Margins.Left);
    right = int(Borders.Right) * bw + MarginPixels(Margins.Right);
    top = int(Borders.Top) * bw + MarginPixels(Margins.Top);
    bottom = int(Borders.Bottom) * bw + MarginPixels(Margins.Bottom);
}

// A plain gadget has no content, so a shrink-wrapped axis needs just its borders and margins; the
// other axis uses FixedSize.
void TGadget::GetDesiredSize(TSize& size) {
    int l, r, t, b;
    GetOuterSizes(l, r, t, b);
    size.cx = ShrinkWrapWidth ? l + r : FixedSize.cx;
    size.cy = ShrinkWrapHeight ? t + b : FixedSize.cy;
}

// The result is in gadget coordinates, with the origin at the gadget's own corner. The clamp
// yields an empty rectangle instead of an inverted one: width 10 with 6 on both sides gives left 6
// and right max(6, 4) = 6.
void TGadget::GetInnerRect(TRect& rect) const {
    int l, r, t, b;
    GetOuterSizes(l, r, t, b);
    rect = TRect(l, t, std::max(l, Bounds.Width() - r), std::max(t, Bounds.Height() - b));
}

void TGadget::SetEnabled(bool enabled) {
    if (Enabled != enabled) {
        Enabled = enabled;
        Invalidate(true);
    }
}

void TGadget::CommandEnable() {}

void TGadget::SysColorChange() {}

void TGadget::Invalidate(bool erase) {
    if (Window && Window->HWindow && !Bounds.IsEmpty()) {
        ::InvalidateRect(Window->HWindow, &Bounds, erase);
    }
}

void TGadget::InvalidateRect(const TRect& rect, bool erase) {
    if (Window && Window->HWindow) {
        // `rect` is relative to the gadget; it is moved to window coordinates and cut to Bounds so
        // that neighbours are not repainted.
        TRect r = (rect + Bounds.TopLeft()) & Bounds;
        if (!r.IsEmpty()) {
            ::InvalidateRect(Window->HWindow, &r, erase);
        }
    }
}

void TGadget::Update() {
    if (Window && Window->HWindow) {
        ::UpdateWindow(Window->HWindow);
    }
}

// Takes gadget coordinates; the right and bottom edges are outside.
bool TGadget::PtIn(const TPoint& point) const {
    return point.x >= 0 && point.y >= 0 && point.x < Bounds.Width() && point.y < Bounds.Height();
}

void TGadget::Inserted() {}

void TGadget::Removed() {}

void TGadget::Paint(TDC& dc) {
    PaintBorder(dc);
}

// Draws from (0, 0), relying on PaintGadgets() to have moved the origin to the gadget.
void TGadget::PaintBorder(TDC& dc) {
    TRect r(0, 0, Bounds.Width(), Bounds.Height());
    int bw = BorderWidth();
    switch (BorderStyle) {
        case Plain: {
            TBrush frame(::GetSysColor(COLOR_WINDOWFRAME));
            for (uint i = 0; i < Borders.Top * uint(bw) && !r.IsEmpty(); ++i) {
                dc.FrameRect(r, frame);
                r.Inflate(-1, -1);
            }
            break;
        }
        case Raised:
            Bevel(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, int(Borders.Top) * bw);
            break;
        case Recessed:
            Bevel(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, int(Borders.Top) * bw);
            break;
        case Embossed: {
            // Splits the thickness between two bevels with swapped colours, which makes a groove:
            // 2 units of 1 pixel give half = 1. The minimum of 1 keeps both rings visible.
            int half = std::max(1, int(Borders.Top) * bw / 2);
            Bevel(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, half);
            Bevel(dc, r.InflatedBy(-half, -half), COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, half);
            break;
        }
        default:
            break;
    }
}

void TGadget::MouseEnter(uint, TPoint&) {}
void TGadget::MouseMove(uint, TPoint&) {}
void TGadget::MouseLeave(uint, TPoint&) {}
void TGadget::LButtonDown(uint, TPoint&) {}
void TGadget::LButtonUp(uint, TPoint&) {}
void TGadget::TimerTick() {}

// ---- TSeparatorGadget ---------------------------------------------------------------------

TSeparatorGadget::TSeparatorGadget(int size) : TGadget(0, None), Size(std::max(size, 0)) {
    Enabled = false;
}

// Asks for a square, so the same gap results in a horizontal and a vertical window.
void TSeparatorGadget::GetDesiredSize(TSize& size) {
    int s = Size * BorderWidth();
    size = TSize(s, s);
}

// Makes GadgetFromPoint() pass over separators, so they get no mouse events.
bool TSeparatorGadget::PtIn(const TPoint&) const {
    return false;
}

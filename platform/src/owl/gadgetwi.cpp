// TGadgetWindow: gadget list, tiling, painting, mouse routing, command enabling and hints.
#include "owl/gadgetwi.h"

#include <algorithm>

#include "owl/decframe.h"

namespace {

constexpr UINT_PTR kRepeatTimer = 0x7E01;  // the captured gadget's timer
constexpr UINT_PTR kHoverTimer = 0x7E02;   // watches the pointer leave the window
constexpr UINT kHoverPeriodMs = 100;

// Lets the font constructor turn points into pixels: 10 points at 96 dpi give (960 + 36) / 72 =
// 13, passed on as -13 to mean character height. The fallback of 96 avoids a zero font height.
int ScreenLogPixelsY() {
    TScreenDC dc;
    int dpi = dc.GetDeviceCaps(LOGPIXELSY);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

// ---- TGadgetWindowFont --------------------------------------------------------------------

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("Arial", -((std::max(pointSize, 1) * ScreenLogPixelsY() + 36) / 72), 0, 0, 0,
            bold ? FW_BOLD : FW_NORMAL, VARIABLE_PITCH | FF_SWISS, italic ? 1 : 0) {}

// ---- Construction -------------------------------------------------------------------------

TGadgetWindow::TGadgetWindow(TWindow* parent, TTileDirection direction, TFont* font,
                             TModule* module) {
    // The base Init is named in full because this class has its own Init, which sets up the tiling
    // and must follow it.
    TWindow::Init(parent, nullptr, module);
    Init(direction, font);
}

// Takes ownership of `font`; null selects the default font. Shrink wrapping is set across the
// tiling direction, so a horizontal bar fits its height to the gadgets and leaves its width to
// others.
void TGadgetWindow::Init(TTileDirection direction, TFont* font) {
    Direction = direction;
    Font.reset(font ? font : new TGadgetWindowFont);
    ShrinkWrapWidth = direction == Vertical;
    ShrinkWrapHeight = direction == Horizontal;
    Attr.Style |= WS_CLIPSIBLINGS;
}

// Timers and mouse capture belong to the window handle, so they are given back while it still
// exists; then the gadgets go.
TGadgetWindow::~TGadgetWindow() {
    if (HWindow) {
        if (TimerOn) {
            ::KillTimer(HWindow, kRepeatTimer);
        }
        ::KillTimer(HWindow, kHoverTimer);
        if (Capture && ::GetCapture() == HWindow) {
            ::ReleaseCapture();
        }
    }
    DetachAll();
}

// Window is cleared on each gadget before the list is emptied. Otherwise ~TGadget would call
// Remove() and change the vector in the middle of its own clear().
void TGadgetWindow::DetachAll() {
    Capture = nullptr;
    AtMouse = nullptr;
    for (auto& g : Gadgets) {
        g->Window = nullptr;
    }
    Gadgets.clear();
}

const char* TGadgetWindow::GetClassName() {
    return "GadgetWindow";
}

void TGadgetWindow::GetWindowClass(WNDCLASS& wndClass) {
    TWindow::GetWindowClass(wndClass);
    // A window class accepts a system colour index plus one in place of a brush handle.
    wndClass.hbrBackground = reinterpret_cast<HBRUSH>(std::intptr_t(COLOR_BTNFACE + 1));
}

// Tiling needs the window handle, so the first layout happens here. LastDesired gets its starting
// value, against which LayoutSession() later detects a change.
void TGadgetWindow::SetupWindow() {
    TWindow::SetupWindow();
    TileGadgets();
    GetDesiredSize(LastDesired);
}

// ---- Gadgets ------------------------------------------------------------------------------

int TGadgetWindow::IndexOf(const TGadget& gadget) const {
    for (std::size_t i = 0; i < Gadgets.size(); ++i) {
        if (Gadgets[i].get() == &gadget) {
            return int(i);
        }
    }
    return -1;
}

// The window takes ownership, so the gadget must come from `new`. Inserting a gadget that is
// already here changes nothing, not even its position.
void TGadgetWindow::Insert(TGadget& gadget, TPlacement placement, TGadget* sibling) {
    if (gadget.Window == this) {
        return;
    }
    // Two lists must not own the same gadget, so the former window lets go first.
    if (gadget.Window) {
        gadget.Window->Remove(gadget);
    }
    int at = sibling ? IndexOf(*sibling) : -1;
    // With the sibling at index 2, Before inserts at 2 and otherwise the gadget lands at 3.
    // Without a sibling, or with one from elsewhere, it goes to the front or the end.
    std::size_t pos = at < 0 ? (placement == Before ? 0 : Gadgets.size())
                             : std::size_t(placement == Before ? at : at + 1);
    Gadgets.emplace(Gadgets.begin() + std::ptrdiff_t(pos), &gadget);
    // Window is set before Inserted() so that the gadget can already reach its window there.
    gadget.Window = this;
    gadget.Inserted();
    LayoutSession();
}

// Hands ownership back to the caller along with the pointer; null means the gadget was not here
// and nothing changed.
TGadget* TGadgetWindow::Remove(TGadget& gadget) {
    int i = IndexOf(gadget);
    if (i < 0) {
        return nullptr;
    }
    // Capture and AtMouse are plain pointers, so both must forget the gadget before the caller may
    // delete it.
    if (Capture == &gadget) {
        Capture = nullptr;
        KillGadgetTimer();
        if (HWindow && ::GetCapture() == HWindow) {
            ::ReleaseCapture();
        }
    }
    if (AtMouse == &gadget) {
        AtMouse = nullptr;
    }
    // Runs while Window and Bounds are still set; afterwards the gadget could no longer invalidate
    // the area it leaves.
    gadget.Invalidate();
    gadget.Removed();
    // release() comes before erase(), since erasing a pointer that still owns the gadget would
    // delete it.
    Gadgets[std::size_t(i)].release();
    Gadgets.erase(Gadgets.begin() + i);
    gadget.Window = nullptr;
    LayoutSession();
    return &gadget;
}

TGadget* TGadgetWindow::FirstGadget() const {
    return Gadgets.empty() ? nullptr : Gadgets.front().get();
}

TGadget* TGadgetWindow::NextGadget(const TGadget& gadget) const {
    int i = IndexOf(gadget);
    if (i < 0 || std::size_t(i) + 1 >= Gadgets.size()) {
        return nullptr;
    }
    return Gadgets[std::size_t(i) + 1].get();
}

// Bounds is tested in window coordinates, then PtIn() in gadget coordinates, so a gadget can
// refuse part or all of its area. The first match in list order wins.
TGadget* TGadgetWindow::GadgetFromPoint(const TPoint& point) const {
    for (const auto& g : Gadgets) {
        if (g->Bounds.Contains(point) && g->PtIn(point - g->Bounds.TopLeft())) {
            return g.get();
        }
    }
    return nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (const auto& g : Gadgets) {
        if (g->GetId() == id) {
            return g.get();
        }
    }
    return nullptr;
}

// ---- Layout -------------------------------------------------------------------------------

void TGadgetWindow::SetMargins(const TGadget::TMargins& margins) {
    Margins = margins;
    LayoutSession();
}

void TGadgetWindow::SetShrinkWrap(bool shrinkWrapWidth, bool shrinkWrapHeight) {
    ShrinkWrapWidth = shrinkWrapWidth;
    ShrinkWrapHeight = shrinkWrapHeight;
}

void TGadgetWindow::SetDirection(TTileDirection direction) {
    if (direction != Direction) {
        Direction = direction;
        // The flags change places so that shrink wrapping stays across the new tiling direction.
        std::swap(ShrinkWrapWidth, ShrinkWrapHeight);
        LayoutSession();
    }
}

int TGadgetWindow::GetFontHeight() const {
    TScreenDC dc;
    dc.SelectObject(*Font);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(tm);
    return tm.tmHeight;
}

// A layout unit is an eighth of the font height, and the 4 rounds to the nearest pixel: 3 units at
// height 13 give (39 + 4) / 8 = 5.
int TGadgetWindow::LayoutUnitsToPixels(int units) const {
    return (units * GetFontHeight() + 4) / 8;
}

namespace {

struct Edges {
    int left, right, top, bottom;
};

// Same unit rules as TGadget::MarginPixels(), applied to the window's own margins.
Edges MarginsInPixels(const TGadgetWindow& w, const TGadget::TMargins& m) {
    auto px = [&](int v) {
        switch (m.Units) {
            case TGadget::TMargins::LayoutUnits:
                return w.LayoutUnitsToPixels(v);
            case TGadget::TMargins::BorderUnits:
                return v * ::GetSystemMetrics(SM_CXBORDER);
            default:
                return v;
        }
    };
    return Edges{px(m.Left), px(m.Right), px(m.Top), px(m.Bottom)};
}

}  // namespace

// The area left for gadgets, in client coordinates; margins larger than the client area give an
// empty rectangle, not an inverted one.
void TGadgetWindow::GetInnerRect(TRect& rect) const {
    Edges m = MarginsInPixels(*this, Margins);
    TRect client = GetClientRect();
    rect = TRect(client.left + m.left, client.top + m.top,
                 std::max(client.left + m.left, client.right - m.right),
                 std::max(client.top + m.top, client.bottom - m.bottom));
}

// Sums the gadgets along the tiling direction and takes the largest across it. Three gadgets 20
// wide with a Spacing of 2 need 3 * 20 + 2 * 2 = 64, plus margins and window border.
void TGadgetWindow::GetDesiredSize(TSize& size) {
    DWORD style = GetStyle();
    int bx = (style & WS_BORDER) ? ::GetSystemMetrics(SM_CXBORDER) : 0;
    int by = (style & WS_BORDER) ? ::GetSystemMetrics(SM_CYBORDER) : 0;
    Edges m = MarginsInPixels(*this, Margins);
    // The test for an empty list matters: size() - 1 is unsigned and would wrap around.
    int along = Gadgets.empty() ? 0 : Spacing * int(Gadgets.size() - 1), across = 0;
    for (const auto& g : Gadgets) {
        TSize s;
        g->GetDesiredSize(s);
        if (Direction == Horizontal) {
            along += s.cx;
            across = std::max<int>(across, s.cy);
        } else {
            along += s.cy;
            across = std::max<int>(across, s.cx);
        }
    }
    // An axis without shrink wrap keeps its present size: Attr before the window exists, the real
    // window rectangle after.
    TSize current(Attr.W, Attr.H);
    if (HWindow) {
        current = GetWindowRect().Size();
    }
    int wantW = Direction == Horizontal ? along : across;
    int wantH = Direction == Horizontal ? across : along;
    size.cx = ShrinkWrapWidth ? wantW + m.left + m.right + 2 * bx : current.cx;
    size.cy = ShrinkWrapHeight ? wantH + m.top + m.bottom + 2 * by : current.cy;
}

// Two passes: the first collects the desired sizes and what the fixed gadgets use up, the second
// hands the rest to the WideAsPossible ones and places them all in list order.
void TGadgetWindow::TileGadgets() {
    if (!HWindow) {
        return;
    }
    TRect inner;
    GetInnerRect(inner);
    const bool horizontal = Direction == Horizontal;
    const int gaps = Gadgets.empty() ? 0 : Spacing * int(Gadgets.size() - 1);
    const int room = (horizontal ? inner.Width() : inner.Height()) - gaps;
    std::vector<TSize> sizes(Gadgets.size());
    int fixed = 0, wide = 0;
    for (std::size_t i = 0; i < Gadgets.size(); ++i) {
        Gadgets[i]->GetDesiredSize(sizes[i]);
        if (Gadgets[i]->WideAsPossible) {
            ++wide;
        } else {
            fixed += horizontal ? sizes[i].cx : sizes[i].cy;
        }
    }
    int spare = std::max(0, room - fixed);
    int pos = horizontal ? inner.left : inner.top;
    int widesLeft = wide;
    for (std::size_t i = 0; i < Gadgets.size(); ++i) {
        TGadget& g = *Gadgets[i];
        int along = horizontal ? sizes[i].cx : sizes[i].cy;
        int across = horizontal ? sizes[i].cy : sizes[i].cx;
        if (g.WideAsPossible) {
            // Dividing by the gadgets still to come leaves no rounding loss: 61 spare pixels for
            // two gadgets give 30, then the remaining 31. A gadget that wants more than its share
            // keeps its desired size.
            int share = widesLeft > 1 ? spare / widesLeft : spare;
            along = std::max(along, share);
            spare = std::max(0, spare - share);
            --widesLeft;
        }
        // Across the tiling direction, a gadget that does not shrink wrap fills the whole span;
        // the others are centred, and one larger than the span starts at the inner edge.
        bool stretch = horizontal ? !g.ShrinkWrapHeight : !g.ShrinkWrapWidth;
        int span = horizontal ? inner.Height() : inner.Width();
        if (stretch) {
            across = span;
        }
        int start = (horizontal ? inner.top : inner.left) + std::max(0, (span - across) / 2);
        TRect r = horizontal ? TRect(pos, start, pos + along, start + across)
                             : TRect(start, pos, start + across, pos + along);
        g.SetBounds(r);
        pos += along + Spacing;
    }
}

// The common end of changes to gadgets, margins and direction. It tiles at once, and asks a
// decorated frame for a new layout just when the desired size differs from the last one.
void TGadgetWindow::LayoutSession() {
    if (!HWindow) {
        return;
    }
    TileGadgets();
    TSize desired;
    GetDesiredSize(desired);
    if (desired != LastDesired) {
        // Stored before Layout(), so a nested LayoutSession() compares with the new size and does
        // not ask the frame again.
        LastDesired = desired;
        if (auto* frame = dynamic_cast<TDecoratedFrame*>(Parent)) {
            frame->Layout();
        }
    }
}

// ---- Painting -----------------------------------------------------------------------------

void TGadgetWindow::Paint(TDC& dc, bool erase, TRect& rect) {
    PaintGadgets(dc, erase, rect);
}

void TGadgetWindow::PaintGadgets(TDC& dc, bool, TRect& rect) {
    for (const auto& g : Gadgets) {
        if (!g->Bounds.Touches(rect)) {
            continue;
        }
        // Saving the DC per gadget confines its origin, clipping and selected objects to that
        // gadget; RestoreDC() undoes them before the next one paints.
        int saved = dc.SaveDC();
        dc.OffsetViewportOrg(g->Bounds.TopLeft());
        if (g->Clip) {
            dc.IntersectClipRect(TRect(0, 0, g->Bounds.Width(), g->Bounds.Height()));
        }
        g->Paint(dc);
        dc.RestoreDC(saved);
    }
}

// ---- Mouse --------------------------------------------------------------------------------

bool TGadgetWindow::GadgetSetCapture(TGadget& gadget) {
    if (!HWindow || (Capture && Capture != &gadget) || IndexOf(gadget) < 0) {
        return false;
    }
    Capture = &gadget;
    ::SetCapture(HWindow);
    return true;
}

void TGadgetWindow::GadgetReleaseCapture(TGadget& gadget) {
    if (Capture != &gadget) {
        return;
    }
    // Cleared before ReleaseCapture(), which sends messages of its own; they should find no
    // captured gadget.
    Capture = nullptr;
    KillGadgetTimer();
    if (HWindow && ::GetCapture() == HWindow) {
        ::ReleaseCapture();
    }
}

// The window has one such timer, so a new call replaces the period. Ticks reach the captured
// gadget through EvTimer(), and releasing the capture stops them.
void TGadgetWindow::SetGadgetTimer(uint periodMs) {
    if (HWindow) {
        ::SetTimer(HWindow, kRepeatTimer, std::max(periodMs, 1u), nullptr);
        TimerOn = true;
    }
}

void TGadgetWindow::KillGadgetTimer() {
    if (TimerOn && HWindow) {
        ::KillTimer(HWindow, kRepeatTimer);
    }
    TimerOn = false;
}

// Turns pointer positions into MouseEnter, MouseMove and MouseLeave. A gadget sees Enter on the
// first position and Move from the second on; the old gadget gets its Leave before the new one
// gets its Enter.
void TGadgetWindow::TrackPointer(uint modKeys, const TPoint& point) {
    TGadget* g = GetClientRect().Contains(point) ? GadgetFromPoint(point) : nullptr;
    if (g == AtMouse) {
        if (g) {
            TPoint p = point - g->Bounds.TopLeft();
            g->MouseMove(modKeys, p);
        }
        return;
    }
    if (AtMouse) {
        TPoint p = point - AtMouse->Bounds.TopLeft();
        TGadget* left = AtMouse;
        // Cleared before the call, so that code run from MouseLeave() no longer finds the old
        // gadget as current.
        AtMouse = nullptr;
        left->MouseLeave(modKeys, p);
    }
    AtMouse = g;
    if (g) {
        TPoint p = point - g->Bounds.TopLeft();
        g->MouseEnter(modKeys, p);
        if (HWindow) {
            ::SetTimer(HWindow, kHoverTimer, kHoverPeriodMs, nullptr);
        }
    } else if (HWindow) {
        ::KillTimer(HWindow, kHoverTimer);
    }
    // -1 tells the frame that no gadget is under the pointer.
    if (HintMode == EnterHints) {
        SetHintCommand(g ? g->GetId() : -1);
    }
}

// The captured gadget gets each move, also from outside its bounds, where its coordinates may be
// negative. AtMouse stays unchanged meanwhile.
void TGadgetWindow::EvMouseMove(uint modKeys, TPoint& point) {
    if (Capture) {
        TPoint p = point - Capture->Bounds.TopLeft();
        Capture->MouseMove(modKeys, p);
        return;
    }
    TrackPointer(modKeys, point);
}

void TGadgetWindow::EvLButtonDown(uint modKeys, TPoint& point) {
    if (Capture) {
        return;
    }
    // A press may arrive without a move before it; tracking first lets the gadget see MouseEnter
    // before LButtonDown.
    TrackPointer(modKeys, point);
    TGadget* g = GadgetFromPoint(point);
    if (g && g->GetEnabled()) {
        TPoint p = point - g->Bounds.TopLeft();
        g->LButtonDown(modKeys, p);
    }
}

// Windows reports the second press of a quick pair as a double click; treating it as a press keeps
// fast clicking from losing every other one.
void TGadgetWindow::EvLButtonDblClk(uint modKeys, TPoint& point) {
    EvLButtonDown(modKeys, point);
}

void TGadgetWindow::EvLButtonUp(uint modKeys, TPoint& point) {
    if (Capture) {
        TPoint p = point - Capture->Bounds.TopLeft();
        Capture->LButtonUp(modKeys, p);
    }
}

void TGadgetWindow::EvCancelMode() {
    // Another window took the mouse: the captured gadget sees a release outside itself.
    if (TGadget* g = Capture) {
        // At -16384 on both axes the point fails PtIn(), so a gadget that tests it there does not
        // take this release for a click.
        TPoint outside(-0x4000, -0x4000);
        g->LButtonUp(0, outside);
        // The gadget may have released the capture itself in LButtonUp(); this covers the case
        // where it has not.
        if (Capture == g) {
            GadgetReleaseCapture(*g);
        }
    }
    DefaultProcessing();
}

void TGadgetWindow::EvTimer(uint timerId) {
    if (timerId == kRepeatTimer) {
        if (Capture) {
            Capture->TimerTick();
        } else {
            KillGadgetTimer();
        }
        return;
    }
    if (timerId == kHoverTimer) {
        POINT p{};
        ::GetCursorPos(&p);
        if (!AtMouse) {
            ::KillTimer(HWindow, kHoverTimer);
        } else if (::WindowFromPoint(p) != HWindow) {
            // The point lies outside the client area, so TrackPointer() finds no gadget, sends
            // MouseLeave and stops this timer.
            TrackPointer(0, TPoint(-0x4000, -0x4000));  // the pointer left the window
        }
        return;
    }
    DefaultProcessing();
}

// ---- Other messages -----------------------------------------------------------------------

void TGadgetWindow::EvSize(uint sizeType, TSize& size) {
    // The base class handles the new size first; then the gadgets are tiled into it.
    TWindow::EvSize(sizeType, size);
    TileGadgets();
}

void TGadgetWindow::EvSysColorChange() {
    for (const auto& g : Gadgets) {
        g->SysColorChange();
    }
    Invalidate(true);
    DefaultProcessing();
}

bool TGadgetWindow::IdleAction(long idleCount) {
    // Enabling runs on the first call of an idle period; later calls go straight to the base
    // class.
    if (idleCount == 0) {
        // By index: an enabler may take gadgets out.
        for (std::size_t i = 0; i < Gadgets.size(); ++i) {
            Gadgets[i]->CommandEnable();
        }
    }
    return TWindow::IdleAction(idleCount);
}

// Has an effect just when the parent is a decorated frame; elsewhere hints are dropped.
void TGadgetWindow::SetHintCommand(int id) {
    if (auto* frame = dynamic_cast<TDecoratedFrame*>(Parent)) {
        frame->SetHintCommand(id);
    }
}

DEFINE_RESPONSE_TABLE1(TGadgetWindow, TWindow)
    EV_WM_LBUTTONDOWN
    EV_WM_LBUTTONDBLCLK
    EV_WM_LBUTTONUP
    EV_WM_MOUSEMOVE
    EV_WM_SIZE
    EV_WM_SYSCOLORCHANGE
    EV_WM_TIMER
    EV_WM_CANCELMODE
END_RESPONSE_TABLE;

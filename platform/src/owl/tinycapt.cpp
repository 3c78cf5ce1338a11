// TTinyCaption: metrics, non-client calculation, hit testing, painting and box tracking of the
// tiny caption.
#include "owl/tinycapt.h"

#include <algorithm>

#include "owl/dc.h"

// The table has no base: the class using the mix-in lists its frame base first.
DEFINE_RESPONSE_TABLE(TTinyCaption)
    EV_WM_NCHITTEST
    EV_WM_NCPAINT
    EV_WM_NCCALCSIZE
    EV_WM_NCLBUTTONDOWN
    EV_WM_NCLBUTTONDBLCLK
    EV_WM_MOUSEMOVE
    EV_WM_LBUTTONUP
    EV_WM_NCACTIVATE
    EV_WM_SYSCOMMAND
    EV_MESSAGE(WM_SETTEXT, EvSetText)
END_RESPONSE_TABLE;

TTinyCaption::TTinyCaption() = default;

TTinyCaption::~TTinyCaption() = default;

// Takes the caption over from Windows: removes the standard one, measures the frame that remains,
// makes the font and then has the frame recalculated. The measures are stored here, so the
// geometry methods rely on this call, and a later change of border style needs another one.
void TTinyCaption::EnableTinyCaption(int captionHeight, bool closeBox) {
    Border = TSize(::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
    DWORD style = GetStyle();
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be present. Clearing
    // WS_DLGFRAME alone leaves a plain border, and the frame tests below see the changed style.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        style &= ~DWORD(WS_DLGFRAME);
        SetStyle(style);
    }
    // The thick frame is tested first because such a window can carry WS_BORDER too and would
    // otherwise be measured as having a thin border.
    if (style & WS_THICKFRAME) {
        Frame = TSize(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
    } else if ((GetExStyle() & WS_EX_DLGMODALFRAME) ||
               ((style & WS_DLGFRAME) && !(style & WS_BORDER))) {
        Frame = TSize(::GetSystemMetrics(SM_CXDLGFRAME), ::GetSystemMetrics(SM_CYDLGFRAME));
    } else if (style & WS_BORDER) {
        Frame = Border;
    } else {
        Frame = TSize(0, 0);
    }
    int percent = captionHeight > 0 ? captionHeight : DefaultHeightPercent;
    // A standard caption of 20 pixels at 50 percent gives 10. The minimum of 4 keeps the boxes,
    // which are one pixel less than the caption, at least 3 pixels wide.
    CaptionHeight = std::max(4, ::GetSystemMetrics(SM_CYCAPTION) * percent / 100);
    CloseBox = closeBox;
    // The cell height fills the caption above its bottom line.
    CaptionFont = std::make_unique<TFont>("Arial", CaptionHeight - 1, 0, 0, 0, FW_NORMAL,
                                          VARIABLE_PITCH | FF_SWISS);
    // Must be set before SetWindowPos, because SWP_FRAMECHANGED sends WM_NCCALCSIZE and
    // DoNCCalcSize declines while this is false.
    TCEnabled = true;
    if (HWindow) {
        ::SetWindowPos(HWindow, nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// ---- Geometry -----------------------------------------------------------------------------

TSize TTinyCaption::WindowSize() const {
    // Before the window exists, the size asked for in Attr is used.
    if (HWindow) {
        return GetWindowRect().Size();
    }
    return TSize(Attr.W, Attr.H);
}

TRect TTinyCaption::GetCaptionRect() const {
    TSize size = WindowSize();
    // The result is relative to the window's top left corner, not the client area. With a frame of
    // 4, a caption of 10 and a window 200 wide, it is 4, 4, 196, 14. In a very narrow window the
    // right edge stops at the left one, so the width is never negative.
    return TRect(Frame.cx, Frame.cy, std::max<int>(Frame.cx, size.cx - Frame.cx),
                 Frame.cy + CaptionHeight);
}

TRect TTinyCaption::GetSysBoxRect() const {
    TRect c = GetCaptionRect();
    // One pixel less than the caption leaves its bottom line free.
    int side = CaptionHeight - 1;
    return TRect(c.left, c.top, c.left + side, c.top + side);
}

// Counts in whole boxes from the right end of the caption. With the right edge at 196 and a side
// of 9, 0 gives 187 to 196 and 1 gives 178 to 187.
TRect TTinyCaption::BoxAtRight(int fromRight) const {
    TRect c = GetCaptionRect();
    int side = CaptionHeight - 1;
    int right = c.right - fromRight * side;
    return TRect(right - side, c.top, right, c.top + side);
}

TRect TTinyCaption::GetMaxBoxRect() const {
    return BoxAtRight(0);
}

TRect TTinyCaption::GetMinBoxRect() const {
    // The minimize box moves one place to the left when a maximize box takes the corner.
    return BoxAtRight((GetStyle() & WS_MAXIMIZEBOX) ? 1 : 0);
}

bool TTinyCaption::IsCaptionActive() const {
    if (!HWindow) {
        return false;
    }
    HWND focus = ::GetFocus();
    // A child window is never the active window, so one with a tiny caption counts as active when
    // it or a window inside it has the focus.
    return ::GetActiveWindow() == HWindow || focus == HWindow ||
           (focus && ::IsChild(HWindow, focus));
}

// ---- Non-client messages ------------------------------------------------------------------

bool TTinyCaption::DoNCCalcSize(bool, NCCALCSIZE_PARAMS& params, uint& result) {
    // An iconic window is left to the default processing. The handle may still be null here, in
    // which case the calculation goes ahead.
    if (!TCEnabled || (HWindow && ::IsIconic(HWindow))) {
        return false;
    }
    // The first rectangle comes in as the window and goes out as its client area. For a window of
    // 200 by 100 at 0, 0 with a frame of 4 and a caption of 10, it becomes 4, 14, 196, 96.
    RECT& r = params.rgrc[0];
    r.left += Frame.cx;
    r.right -= Frame.cx;
    r.top += Frame.cy + CaptionHeight;
    r.bottom -= Frame.cy;
    // A window smaller than its frame and caption gets an empty client area instead of an inverted
    // one.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    result = 0;
    return true;
}

bool TTinyCaption::DoNCHitTest(TPoint& screenPoint, uint& hit) {
    if (!TCEnabled || !HWindow || ::IsIconic(HWindow)) {
        return false;
    }
    // The caption and box rectangles are relative to the window, so the screen point is brought to
    // the same origin.
    TPoint p = screenPoint - GetWindowRect().TopLeft();
    // Borders and client area are left to the default processing. The hit argument is not written
    // in this case, which is why callers set it to HTNOWHERE beforehand.
    if (!GetCaptionRect().Contains(p)) {
        return false;
    }
    DWORD style = GetStyle();
    // The order matters in a narrow caption where boxes overlap: the system box wins, then the
    // minimize box. The drawing order in PaintCaption does not affect this.
    if (((style & WS_SYSMENU) || CloseBox) && GetSysBoxRect().Contains(p)) {
        hit = HTSYSMENU;
    } else if ((style & WS_MINIMIZEBOX) && GetMinBoxRect().Contains(p)) {
        hit = HTMINBUTTON;
    } else if ((style & WS_MAXIMIZEBOX) && GetMaxBoxRect().Contains(p)) {
        hit = HTMAXBUTTON;
    } else {
        hit = HTCAPTION;
    }
    return true;
}

bool TTinyCaption::DoNCPaint() {
    if (!TCEnabled || !HWindow || ::IsIconic(HWindow)) {
        return false;
    }
    PaintCaption(IsCaptionActive());
    return true;
}

bool TTinyCaption::DoNCActivate(bool active, bool& result) {
    if (!TCEnabled || !HWindow || ::IsIconic(HWindow)) {
        return false;
    }
    // The state comes from the message and not from IsCaptionActive, since the active window may
    // not have changed yet while the message is handled.
    PaintCaption(active);
    // A true result lets Windows go on with the change of activation.
    result = true;
    return true;
}

bool TTinyCaption::DoNCLButtonDown(uint hitTest, TPoint& screenPoint) {
    if (!TCEnabled || !HWindow) {
        return false;
    }
    switch (hitTest) {
        case HTSYSMENU:
            // DownHit marks a press in progress. DoMouseMove and DoLButtonUp do nothing while it
            // is HTNOWHERE.
            DownHit = HTSYSMENU;
            IsPressed = true;
            // With the capture, moves and the release arrive as client mouse messages even when
            // the mouse has left the box or the window.
            SetCapture();
            PaintBox(HTSYSMENU, true);
            if (!CloseBox) {
                // The menu drops now; its own loop takes the mouse from here.
                HWND self = HWindow;
                ::SendMessage(self, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU,
                              MAKELPARAM(WORD(screenPoint.x), WORD(screenPoint.y)));
                // The chosen command may have destroyed the window or this object. The handle was
                // copied to a local beforehand, and the test compares addresses without reading a
                // member, so it must come before the code below.
                if (!::IsWindow(self) || GetWindowPtr(self) != this) {
                    return true;
                }
                // When the menu has taken the capture, the release of the button may not arrive
                // here, so the press ends now. If the capture is still held, DoLButtonUp ends it.
                if (::GetCapture() != HWindow && DownHit == HTSYSMENU) {
                    DownHit = HTNOWHERE;
                    IsPressed = false;
                    PaintBox(HTSYSMENU, false);
                }
            }
            return true;
        case HTMINBUTTON:
        case HTMAXBUTTON:
            DownHit = hitTest;
            IsPressed = true;
            SetCapture();
            PaintBox(hitTest, true);
            return true;
        default:
            return false;
    }
}

bool TTinyCaption::DoMouseMove(uint, TPoint& point) {
    if (!TCEnabled || !HWindow || DownHit == HTNOWHERE) {
        return false;
    }
    TPoint screen = point;
    // The message gives client coordinates, while DoNCHitTest expects screen coordinates.
    ClientToScreen(screen);
    uint hit = HTNOWHERE;
    // The return value can be ignored: outside the caption hit stays HTNOWHERE, which differs from
    // DownHit, so the box is drawn released.
    DoNCHitTest(screen, hit);
    bool pressed = hit == DownHit;
    // Repaints just when the mouse crosses the edge of the pressed box, not on every move.
    if (pressed != IsPressed) {
        IsPressed = pressed;
        PaintBox(DownHit, pressed);
    }
    return true;
}

bool TTinyCaption::DoLButtonUp(uint, TPoint& point) {
    if (!TCEnabled || !HWindow || DownHit == HTNOWHERE) {
        return false;
    }
    if (::GetCapture() == HWindow) {
        ::ReleaseCapture();
    }
    TPoint screen = point;
    ClientToScreen(screen);
    uint hit = HTNOWHERE;
    DoNCHitTest(screen, hit);
    // The press is copied and cleared before a command is sent, because the command can run its
    // own message loop or destroy the window. After sending, the code uses locals only.
    uint down = DownHit;
    DownHit = HTNOWHERE;
    IsPressed = false;
    PaintBox(down, false);
    // Letting go outside the pressed box cancels the click but still consumes the message.
    if (hit != down) {
        return true;
    }
    HWND self = HWindow;
    switch (down) {
        case HTMINBUTTON:
            ::SendMessage(self, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        case HTMAXBUTTON:
            ::SendMessage(self, WM_SYSCOMMAND, ::IsZoomed(self) ? SC_RESTORE : SC_MAXIMIZE, 0);
            break;
        case HTSYSMENU:
            // Without CloseBox there is nothing left to do, as the menu already dropped on the
            // press.
            if (CloseBox) {
                ::SendMessage(self, WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            break;
        default:
            break;
    }
    return true;
}

bool TTinyCaption::DoCommand(uint id, HWND hWndCtl, uint, LRESULT& result) {
    // TrackPopupMenu reports a choice from the system menu as WM_COMMAND. Such a choice has no
    // control handle and an id of 0xF000 or above, where the system commands lie, and is sent on
    // as WM_SYSCOMMAND.
    if (!TCEnabled || hWndCtl || id < 0xF000 || !HWindow) {
        return false;
    }
    result = ::SendMessage(HWindow, WM_SYSCOMMAND, WPARAM(id), 0);
    return true;
}

bool TTinyCaption::DoSysCommand(uint cmdType, TPoint&) {
    if (!TCEnabled || !HWindow || ::IsIconic(HWindow)) {
        return false;
    }
    // The low four bits carry extra information: SC_MOUSEMENU + HTSYSMENU is 0xF093 and must
    // compare as 0xF090.
    uint cmd = cmdType & 0xFFF0;
    if (cmd == SC_MOUSEMENU || cmd == SC_KEYMENU) {
        DoSysMenu();
        return true;
    }
    return false;
}

void TTinyCaption::DoSysMenu() {
    // FALSE fetches the window's own copy of the menu, where TRUE would reset it.
    HMENU menu = ::GetSystemMenu(HWindow, FALSE);
    if (!menu) {
        return;
    }
    TPoint origin = GetWindowRect().TopLeft();
    // TrackPopupMenu works in screen coordinates, so the window origin is added. With the window's
    // top at 50 and the caption's bottom at 14, the menu opens at 64.
    TRect box = GetSysBoxRect() + origin;
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, box.left,
                     origin.y + GetCaptionRect().bottom, 0, HWindow, &box);
}

// ---- Painting -----------------------------------------------------------------------------

void TTinyCaption::PaintButton(TDC& dc, TRect& boxRect, bool pressed) {
    TBrush face(::GetSysColor(COLOR_BTNFACE));
    // A pressed button has a dark upper left edge and a lower right edge that merges with the
    // face, so it looks sunken.
    TBrush hi(::GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
    TBrush lo(::GetSysColor(pressed ? COLOR_BTNFACE : COLOR_BTNSHADOW));
    const TRect& r = boxRect;
    dc.FillRect(r, face);
    dc.FillRect(TRect(r.left, r.top, r.right - 1, r.top + 1), hi);
    dc.FillRect(TRect(r.left, r.top, r.left + 1, r.bottom - 1), hi);
    dc.FillRect(TRect(r.left, r.bottom - 1, r.right, r.bottom), lo);
    dc.FillRect(TRect(r.right - 1, r.top, r.right, r.bottom), lo);
}

namespace {

// A filled triangle pointing down (or up) centred in the box, one row shorter each line.
void Triangle(TDC& dc, const TRect& box, bool down, bool pressed) {
    TBrush black(::GetSysColor(COLOR_BTNTEXT));
    // A box 11 pixels high gives 3 rows. Pointing down, half runs 2, 1, 0 and the rows are 5, 3
    // and 1 pixels wide; pointing up, the order is reversed.
    int rows = std::max(1, (box.Height() - 2) / 3);
    int cx = box.left + box.Width() / 2 - 1 + (pressed ? 1 : 0);
    int top = box.top + (box.Height() - rows) / 2 + (pressed ? 1 : 0);
    for (int i = 0; i < rows; ++i) {
        int half = down ? rows - 1 - i : i;
        dc.FillRect(TRect(cx - half, top + i, cx + half + 1, top + i + 1), black);
    }
}

}  // namespace

void TTinyCaption::PaintSysBox(TDC& dc, TRect& boxRect, bool pressed) {
    TBrush face(::GetSysColor(COLOR_BTNFACE));
    dc.FillRect(boxRect, face);
    int margin = std::max(1, boxRect.Width() / 5);
    // The bar is three rows high, a black frame around one white row. In a box of height 9 it
    // takes rows 3 to 5, so row 4 is the middle.
    int cy = boxRect.top + boxRect.Height() / 2 - 1;
    TRect bar(boxRect.left + margin, cy, boxRect.right - margin, cy + 3);
    TBrush black(::GetSysColor(COLOR_BTNTEXT));
    TBrush white(::GetSysColor(COLOR_BTNHIGHLIGHT));
    dc.FrameRect(bar, black);
    dc.FillRect(bar.InflatedBy(-1, -1), white);
    if (pressed) {
        // Inverting must come after the drawing, as it turns the colours of the finished box.
        dc.InvertRect(boxRect);
    }
}

void TTinyCaption::PaintCloseBox(TDC& dc, TRect& boxRect, bool pressed) {
    PaintButton(dc, boxRect, pressed);
    TPen pen(::GetSysColor(COLOR_BTNTEXT));
    dc.SelectObject(pen);
    int m = std::max(2, boxRect.Width() / 4);
    int o = pressed ? 1 : 0;
    TRect r(boxRect.left + m + o, boxRect.top + m + o, boxRect.right - m + o,
            boxRect.bottom - m + o);
    dc.MoveTo(r.left, r.top);
    dc.LineTo(r.right, r.bottom);
    // LineTo leaves out the end point, so this diagonal starts one pixel further in. With left 2
    // and right 7, both lines cover columns 2 to 6.
    dc.MoveTo(r.right - 1, r.top);
    dc.LineTo(r.left - 1, r.bottom);
    // Takes the pen out of the device context before it is destroyed at the end of this method.
    dc.RestorePen();
}

void TTinyCaption::PaintMinBox(TDC& dc, TRect& boxRect, bool pressed) {
    PaintButton(dc, boxRect, pressed);
    Triangle(dc, boxRect, true, pressed);
}

void TTinyCaption::PaintMaxBox(TDC& dc, TRect& boxRect, bool pressed) {
    PaintButton(dc, boxRect, pressed);
    Triangle(dc, boxRect, false, pressed);
}

void TTinyCaption::PaintBox(uint hit, bool pressed) {
    if (!HWindow || !TCEnabled) {
        return;
    }
    // A window device context has its origin at the window's top left corner, the same as the box
    // rectangles.
    TWindowDC dc(HWindow);
    TRect box;
    switch (hit) {
        case HTSYSMENU:
            box = GetSysBoxRect();
            if (CloseBox) {
                PaintCloseBox(dc, box, pressed);
            } else {
                PaintSysBox(dc, box, pressed);
            }
            break;
        case HTMINBUTTON:
            box = GetMinBoxRect();
            PaintMinBox(dc, box, pressed);
            break;
        case HTMAXBUTTON:
            box = GetMaxBoxRect();
            PaintMaxBox(dc, box, pressed);
            break;
        default:
            break;
    }
}

void TTinyCaption::PaintCaption(bool active) {
    if (!HWindow || !TCEnabled) {
        return;
    }
    TWindowDC dc(HWindow);
    TRect c = GetCaptionRect();
    TBrush fill(::GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    dc.FillRect(TRect(c.left, c.top, c.right, c.bottom - 1), fill);

    DWORD style = GetStyle();
    bool sys = (style & WS_SYSMENU) || CloseBox;
    bool min = (style & WS_MINIMIZEBOX) != 0;
    bool max = (style & WS_MAXIMIZEBOX) != 0;
    TRect text(c.left, c.top, c.right, c.bottom - 1);
    if (sys) {
        // The title gets the space between the boxes. On the right the minimize box is the limit
        // when present, since it lies to the left of the maximize box.
        text.left = GetSysBoxRect().right;
    }
    if (min) {
        text.right = GetMinBoxRect().left;
    } else if (max) {
        text.right = GetMaxBoxRect().left;
    }
    std::string title = GetWindowText();
    if (!title.empty() && text.right > text.left) {
        dc.SelectObject(*CaptionFont);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        TSize extent = dc.GetTextExtent(title.c_str(), int(title.size()));
        // A title 40 wide in a space of 100 starts 30 in. A longer one than the space starts at
        // the left edge and is clipped on the right, so its beginning stays readable.
        int x = text.left + std::max(0, (text.Width() - extent.cx) / 2);
        int y = text.top + (text.Height() - extent.cy) / 2;
        dc.ExtTextOut(x, y, ETO_CLIPPED, &text, title.c_str(), int(title.size()));
        dc.RestoreFont();
    }
    if (sys) {
        TRect box = GetSysBoxRect();
        // Using the stored press keeps a held box sunken when the caption is repainted meanwhile,
        // for example by a new title.
        bool pressed = DownHit == HTSYSMENU && IsPressed;
        if (CloseBox) {
            PaintCloseBox(dc, box, pressed);
        } else {
            PaintSysBox(dc, box, pressed);
        }
    }
    if (min) {
        TRect box = GetMinBoxRect();
        PaintMinBox(dc, box, DownHit == HTMINBUTTON && IsPressed);
    }
    if (max) {
        TRect box = GetMaxBoxRect();
        PaintMaxBox(dc, box, DownHit == HTMAXBUTTON && IsPressed);
    }
    TBrush frame(::GetSysColor(COLOR_WINDOWFRAME));
    // Fills the bottom row that the caption colour and the boxes left free.
    dc.FillRect(TRect(c.left, c.bottom - 1, c.right, c.bottom), frame);
}

// ---- Handlers -----------------------------------------------------------------------------

uint TTinyCaption::EvNCHitTest(TPoint& screenPoint) {
    uint hit = HTNOWHERE;
    if (DoNCHitTest(screenPoint, hit)) {
        return hit;
    }
    return uint(DefaultProcessing());
}

void TTinyCaption::EvNCPaint() {
    DefaultProcessing();  // the borders
    // Comes after the default painting, so that the caption ends up on top.
    DoNCPaint();
}

uint TTinyCaption::EvNCCalcSize(bool calcValidRects, NCCALCSIZE_PARAMS& params) {
    uint result = 0;
    if (DoNCCalcSize(calcValidRects, params, result)) {
        return result;
    }
    return uint(DefaultProcessing());
}

void TTinyCaption::EvNCLButtonDown(uint hitTest, TPoint& screenPoint) {
    if (!DoNCLButtonDown(hitTest, screenPoint)) {
        DefaultProcessing();
    }
}

void TTinyCaption::EvNCLButtonDblClk(uint hitTest, TPoint& screenPoint) {
    // The second click of a double click on a box presses it again.
    bool box =
        hitTest == HTMINBUTTON || hitTest == HTMAXBUTTON || (hitTest == HTSYSMENU && CloseBox);
    // Double clicks elsewhere, including on a system box that opens the menu, go to the default
    // processing.
    if (!(TCEnabled && box && DoNCLButtonDown(hitTest, screenPoint))) {
        DefaultProcessing();
    }
}

void TTinyCaption::EvMouseMove(uint modKeys, TPoint& point) {
    if (!DoMouseMove(modKeys, point)) {
        DefaultProcessing();
    }
}

void TTinyCaption::EvLButtonUp(uint modKeys, TPoint& point) {
    if (!DoLButtonUp(modKeys, point)) {
        DefaultProcessing();
    }
}

bool TTinyCaption::EvNCActivate(bool active) {
    bool result = true;
    if (DoNCActivate(active, result)) {
        return result;
    }
    return DefaultProcessing() != 0;
}

LRESULT TTinyCaption::EvSetText(WPARAM, LPARAM) {
    LRESULT result = DefaultProcessing();  // the title is stored
    // Painting has to follow the default processing, because PaintCaption reads the title back
    // from the window.
    DoNCPaint();
    return result;
}

void TTinyCaption::EvSysCommand(uint cmdType, TPoint& point) {
    if (!DoSysCommand(cmdType, point)) {
        DefaultProcessing();
    }
}

#include "scenekit/floating_frame_impl.h"

#include <string>

#include "owl/dc.h"

namespace {

constexpr int captionPercent = 58;
constexpr DWORD frameStyle =
    WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

DEFINE_RESPONSE_TABLE1(TFloatingFrameImpl, TFloatingFrame)
    EV_WM_CLOSE
    EV_WM_NCLBUTTONDBLCLK
    EV_WM_LBUTTONUP
    EV_WM_SYSCOMMAND
    EV_WM_NCPAINT
    EV_WM_NCACTIVATE
    EV_MESSAGE(WM_SETTEXT, EvSetText)
END_RESPONSE_TABLE;

TFloatingFrameImpl::TFloatingFrameImpl(TWindow* parent, const TRect& rect)
    : TFloatingFrame(parent, nullptr, nullptr, false, captionPercent, false, nullptr) {
    rolledUp = 0;
    fullHeight = std::int16_t(rect.Height() + CaptionHeight + 2);
    Attr.Style = frameStyle;
    Attr.X = rect.left - Border.cx;
    Attr.Y = rect.top - CaptionHeight - Border.cy;
    Attr.W = rect.Width() + 2 * Border.cx;
    Attr.H = fullHeight;
    // The metrics follow the final style.
    EnableTinyCaption(captionPercent, false);
}

void TFloatingFrameImpl::SetupWindow() {
    TFloatingFrame::SetupWindow();
    // Size goes, then Maximize, the separator, Close, the separator and Switch To.
    if (HMENU menu = ::GetSystemMenu(HWindow, FALSE)) {
        ::DeleteMenu(menu, 2, MF_BYPOSITION);
        for (int i = 0; i < 5; ++i) {
            ::DeleteMenu(menu, 3, MF_BYPOSITION);
        }
    }
    if (Attr.Style & WS_VISIBLE) {
        Show(SW_SHOWNOACTIVATE);
    }
}

bool TFloatingFrameImpl::MeasuredRolledUp() const {
    return HWindow && GetWindowRect().Height() == CaptionHeight + 1;
}

void TFloatingFrameImpl::InvertSize() {
    const int height = rolledUp ? fullHeight : CaptionHeight + 1;
    if (HWindow) {
        const TRect r = GetWindowRect();
        MoveWindow(r.left, r.top, r.Width(), height, true);
    } else {
        Attr.H = height;
    }
    rolledUp = rolledUp ? 0 : 1;
}

void TFloatingFrameImpl::Minimize() {
    if (!rolledUp) {
        InvertSize();
    }
}

void TFloatingFrameImpl::Restore() {
    if (rolledUp) {
        InvertSize();
    }
}

// ---- Messages -------------------------------------------------------------------------------

void TFloatingFrameImpl::EvClose() {
    // Swallowed: the window stays.
}

void TFloatingFrameImpl::EvNCLButtonDblClk(uint, TPoint& screenPoint) {
    if (!HWindow) {
        return;
    }
    const TPoint p = screenPoint - GetWindowRect().TopLeft();
    if (GetSysBoxRect().Contains(p) || GetMinBoxRect().Contains(p)) {
        return;
    }
    InvertSize();
}

void TFloatingFrameImpl::EvLButtonUp(uint modKeys, TPoint& point) {
    if (!DoLButtonUp(modKeys, point)) {
        DefaultProcessing();
    }
}

void TFloatingFrameImpl::EvSysCommand(uint command, TPoint& point) {
    if (!DoSysCommand(command, point)) {
        DefaultProcessing();
    }
}

void TFloatingFrameImpl::EvNCPaint() {
    DefaultProcessing();  // the borders
    DoNCPaint();
}

bool TFloatingFrameImpl::EvNCActivate(bool active) {
    int result = 0;
    if (DoNCActivate(active ? 1 : 0, result)) {
        return result != 0;
    }
    return DefaultProcessing() != 0;
}

LRESULT TFloatingFrameImpl::EvSetText(WPARAM, LPARAM) {
    const LRESULT result = DefaultProcessing();  // the title is stored
    DoNCPaint();
    return result;
}

// ---- Handling -------------------------------------------------------------------------------

bool TFloatingFrameImpl::DoNCHitTest(TPoint& screenPoint, uint& hit) {
    hit = HTNOWHERE;
    if (!TCEnabled || !HWindow) {
        return false;
    }
    const DWORD style = GetStyle();
    const TPoint p = screenPoint - GetWindowRect().TopLeft();
    if (!(style & (WS_CAPTION | WS_BORDER)) || !GetCaptionRect().Contains(p)) {
        return false;
    }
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

bool TFloatingFrameImpl::DoLButtonUp(uint modKeys, TPoint& point) {
    if (!TCEnabled || !HWindow || DownHit == HTNOWHERE) {
        return false;
    }
    if (::GetCapture() == HWindow) {
        ::ReleaseCapture();
    }
    TTinyCaption::DoMouseMove(modKeys, point);
    TPoint screen = point;
    ClientToScreen(screen);
    uint hit = HTNOWHERE;
    DoNCHitTest(screen, hit);
    const uint down = DownHit;
    DownHit = HTNOWHERE;
    IsPressed = false;
    PaintBox(down, false);
    if (hit == down) {
        if (down == HTSYSMENU) {
            return true;
        }
        if (down == HTMINBUTTON) {
            InvertSize();
            return true;
        }
    }
    return false;
}

bool TFloatingFrameImpl::DoSysCommand(uint command, TPoint&) {
    if (!TCEnabled || !HWindow) {
        return false;
    }
    if (command == SC_MINIMIZE) {
        Minimize();
        return true;
    }
    if ((command >= 0xF090 && command <= 0xF09F) || (command >= 0xF100 && command <= 0xF10F)) {
        if (::IsIconic(HWindow)) {
            return false;
        }
        DoSysMenu();
        return true;
    }
    if (command == SC_RESTORE) {
        Restore();
        return true;
    }
    return false;
}

void TFloatingFrameImpl::DoSysMenu() {
    HMENU menu = ::GetSystemMenu(HWindow, FALSE);
    if (!menu) {
        return;
    }
    const bool up = MeasuredRolledUp();
    ::EnableMenuItem(menu, SC_RESTORE, MF_BYCOMMAND | (up ? MF_ENABLED : MF_GRAYED));
    ::EnableMenuItem(menu, SC_MOVE, MF_BYCOMMAND | MF_ENABLED);
    ::EnableMenuItem(menu, SC_MINIMIZE, MF_BYCOMMAND | (up ? MF_GRAYED : MF_ENABLED));
    const TRect box = GetSysBoxRect() + GetWindowRect().TopLeft();
    ::TrackPopupMenu(menu, TPM_LEFTBUTTON, box.left - Frame.cx, box.top - Frame.cy, 0, HWindow,
                     &box);
}

bool TFloatingFrameImpl::DoNCActivate(int active, int& result) {
    if (!TCEnabled || !HWindow || ::IsIconic(HWindow)) {
        return false;
    }
    PaintCaption(active != 0);
    result = !active;
    return true;
}

bool TFloatingFrameImpl::DoNCPaint() {
    if (!TCEnabled || !HWindow) {
        return false;
    }
    PaintCaption(IsCaptionActive());
    return true;
}

// ---- Painting -------------------------------------------------------------------------------

void TFloatingFrameImpl::PaintCaption(bool active) {
    if (!HWindow || !TCEnabled) {
        return;
    }
    TWindowDC dc(HWindow);
    const TRect c = GetCaptionRect();
    dc.FillRect(c, TBrush(::GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)));
    dc.SetTextColor(::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    if (CaptionFont) {
        dc.SelectObject(*CaptionFont);
    }
    dc.SetBkMode(TRANSPARENT);
    const std::string title = GetWindowText();
    const int titleWidth =
        title.empty() ? 0 : dc.GetTextExtent(title.c_str(), int(title.size())).cx;
    const int sysWidth = GetSysBoxRect().Width();
    int offset = c.Width() - GetMinBoxRect().Width() - sysWidth - titleWidth;
    offset = offset < 0 ? 0 : offset / 2;
    if (!title.empty()) {
        dc.ExtTextOut(c.left + sysWidth + offset, c.top - Border.cy + 1, ETO_CLIPPED, &c,
                      title.c_str(), int(title.size()));
    }
    if (CaptionFont) {
        dc.RestoreFont();
    }
    dc.SelectStockObject(BLACK_PEN);
    TRect sys = GetSysBoxRect();
    PaintSysBox(dc, sys, false);
    TRect min = GetMinBoxRect();
    PaintMinBox(dc, min, false);
    dc.FrameRect(TRect(c.left, c.bottom - 1, c.right, c.bottom),
                 TBrush(::GetSysColor(COLOR_WINDOWFRAME)));
}

void TFloatingFrameImpl::PaintMinBox(TDC& dc, TRect& box, bool pressed) {
    PaintButton(dc, box, pressed);
    TRect b = box;
    if (pressed) {
        b.Offset(1, 1);
    }
    const int h = b.Height();
    const int w = b.Width();
    const bool up = MeasuredRolledUp();
    TPen pen(::GetSysColor(COLOR_BTNTEXT));
    dc.SelectObject(pen);
    if (up) {
        TPoint p = b.TopLeft() + TSize((w + 1) / 4, (3 * h) / 8);
        TPoint q = p + TSize((w + 1) / 2, 0);
        while (p.x < q.x) {
            dc.MoveTo(p);
            dc.LineTo(q);
            p += TSize(1, -1);
            q += TSize(-1, -1);
        }
    }
    TPoint p = up ? TPoint(b.left, b.bottom) + TSize((w + 1) / 4, (-3 * h) / 8 - 1)
                  : b.TopLeft() + TSize((w + 1) / 4, (h + 2) / 3);
    TPoint q = p + TSize((w + 1) / 2, 0);
    while (p.x < q.x) {
        dc.MoveTo(p);
        dc.LineTo(q);
        p += TSize(1, 1);
        q += TSize(-1, 1);
    }
    dc.RestorePen();
}

// TWindow's functions over its window's handle.
#include <string>

#include "owl/window.h"
#include "owl/window_binding.h"

using namespace platform::owl::detail;

// Without a handle only the WS_VISIBLE bit of Attr.Style changes: SW_HIDE clears it and any other
// command sets it, so SW_SHOWMINIMIZED leaves just "visible" behind. With a handle the result is
// ShowWindow's, which tells whether the window was visible before, not whether the call worked.
bool TWindow::Show(int cmdShow) {
    if (HWindow) {
        return ::ShowWindow(HWindow, cmdShow);
    }
    if (cmdShow == SW_HIDE) {
        Attr.Style &= ~DWORD(WS_VISIBLE);
    } else {
        Attr.Style |= WS_VISIBLE;
    }
    return false;
}

void TWindow::Invalidate(bool erase) {
    ::InvalidateRect(HWindow, nullptr, erase);
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
    ::InvalidateRect(HWindow, &rect, erase);
}

void TWindow::InvalidateRgn(HRGN region, bool erase) {
    ::InvalidateRgn(HWindow, region, erase);
}

void TWindow::Validate() {
    ::ValidateRect(HWindow, nullptr);
}

void TWindow::ValidateRect(const TRect& rect) {
    ::ValidateRect(HWindow, &rect);
}

void TWindow::UpdateWindow() {
    ::UpdateWindow(HWindow);
}

// Before creation the geometry is stored in Attr and repaint has no effect. With a handle Attr is
// not written here; UpdateAttrFromWindow refreshes it when the move or size message arrives.
bool TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    if (!HWindow) {
        Attr.X = x;
        Attr.Y = y;
        Attr.W = w;
        Attr.H = h;
        return true;
    }
    return ::MoveWindow(HWindow, x, y, w, h, repaint);
}

// Edges become origin and size: a rectangle from (10, 20) to (110, 70) gives x 10, y 20, w 100, h
// 50.
bool TWindow::MoveWindow(const TRect& r, bool repaint) {
    return MoveWindow(r.left, r.top, r.Width(), r.Height(), repaint);
}

bool TWindow::SetWindowPos(HWND after, int x, int y, int w, int h, uint flags) {
    return ::SetWindowPos(HWindow, after, x, y, w, h, flags);
}

bool TWindow::SetWindowPos(HWND after, const TRect& r, uint flags) {
    return SetWindowPos(after, r.left, r.top, r.Width(), r.Height(), flags);
}

bool TWindow::BringWindowToTop() {
    return ::BringWindowToTop(HWindow);
}

TRect TWindow::GetClientRect() const {
    TRect r;
    ::GetClientRect(HWindow, &r);
    return r;
}

void TWindow::GetClientRect(TRect& rect) const {
    rect = GetClientRect();
}

TRect TWindow::GetWindowRect() const {
    TRect r;
    ::GetWindowRect(HWindow, &r);
    return r;
}

void TWindow::GetWindowRect(TRect& rect) const {
    rect = GetWindowRect();
}

void TWindow::ClientToScreen(TPoint& point) const {
    ::ClientToScreen(HWindow, &point);
}

void TWindow::ScreenToClient(TPoint& point) const {
    ::ScreenToClient(HWindow, &point);
}

void TWindow::MapWindowPoints(HWND hWndTo, TPoint* points, int count) const {
    ::MapWindowPoints(HWindow, hWndTo, points, UINT(count));
}

// Title is set with or without a handle, because GetWindowText returns it before creation and
// MessageBox uses it as the default caption. A null title counts as empty.
void TWindow::SetCaption(const char* title) {
    Title = title ? title : "";
    if (HWindow) {
        ::SetWindowText(HWindow, Title.c_str());
    }
}

int TWindow::GetWindowText(char* str, int maxCount) const {
    return ::GetWindowText(HWindow, str, maxCount);
}

int TWindow::GetWindowTextLength() const {
    return ::GetWindowTextLength(HWindow);
}

std::string TWindow::GetWindowText() const {
    if (!HWindow) {
        return Title;
    }
    // One extra character leaves room for the terminating null: a text of 5 gets a buffer of 6,
    // the call returns 5, and the string is cut back to 5.
    std::string s(std::size_t(std::max(GetWindowTextLength(), 0)) + 1, '\0');
    int n = ::GetWindowText(HWindow, s.data(), int(s.size()));
    s.resize(std::size_t(std::max(n, 0)));
    return s;
}

HWND TWindow::SetFocus() {
    return ::SetFocus(HWindow);
}

// The result follows the Win32 call: true if the window was disabled before, not if the change
// succeeded.
bool TWindow::EnableWindow(bool enable) {
    return ::EnableWindow(HWindow, enable);
}

bool TWindow::IsWindowEnabled() const {
    return ::IsWindowEnabled(HWindow);
}

bool TWindow::IsWindowVisible() const {
    return ::IsWindowVisible(HWindow);
}

bool TWindow::IsIconic() const {
    return ::IsIconic(HWindow);
}

bool TWindow::IsZoomed() const {
    return ::IsZoomed(HWindow);
}

UINT_PTR TWindow::SetTimer(uint timerId, uint timeout, TIMERPROC proc) {
    return ::SetTimer(HWindow, timerId, timeout, proc);
}

bool TWindow::KillTimer(uint timerId) {
    return ::KillTimer(HWindow, timerId);
}

HWND TWindow::SetCapture() {
    return ::SetCapture(HWindow);
}

// The capture belongs to the thread, not to a handle, so this releases it whichever of the
// thread's windows holds it.
void TWindow::ReleaseCapture() {
    ::ReleaseCapture();
}

DWORD TWindow::GetStyle() const {
    return HWindow ? DWORD(::GetWindowLong(HWindow, GWL_STYLE)) : Attr.Style;
}

// Either way the previous style is returned. With a handle Attr.Style keeps its old value, which
// is why GetStyle asks the window itself.
DWORD TWindow::SetStyle(DWORD style) {
    if (!HWindow) {
        DWORD old = Attr.Style;
        Attr.Style = style;
        return old;
    }
    return DWORD(::SetWindowLong(HWindow, GWL_STYLE, LONG_PTR(style)));
}

DWORD TWindow::GetExStyle() const {
    return HWindow ? DWORD(::GetWindowLong(HWindow, GWL_EXSTYLE)) : Attr.ExStyle;
}

bool TWindow::ModifyStyle(DWORD off, DWORD on, uint swpFlags) {
    DWORD style = GetStyle();
    // Bits are cleared before others are set, so a bit in both masks ends up set: style 5, off 1,
    // on 3 gives 7.
    DWORD updated = (style & ~off) | on;
    if (updated == style) {
        return false;
    }
    SetStyle(updated);
    if (swpFlags && HWindow) {
        // The added flags make the null handle and the zeros ignored, so only the effects
        // requested in swpFlags remain, such as SWP_FRAMECHANGED to redraw the frame.
        SetWindowPos(nullptr, 0, 0, 0, 0, swpFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
    }
    return true;
}

int TWindow::MessageBox(const char* text, const char* caption, uint type) {
    // An installed handler replaces the system box and gets the same substitutes: empty text for
    // null, Title for a null caption.
    if (BoxHandler()) {
        return BoxHandler()(HWindow, text ? text : "", caption ? caption : Title.c_str(), type);
    }
    return ::MessageBox(HWindow, text ? text : "", caption ? caption : Title.c_str(), type);
}

void TWindow::UpdateAttrFromWindow() {
    // A minimized or maximized window is skipped so that Attr keeps the last normal geometry.
    if (!HWindow || ::IsIconic(HWindow) || ::IsZoomed(HWindow)) {
        return;
    }
    RECT r{};
    if (!::GetWindowRect(HWindow, &r)) {
        return;
    }
    // GetWindowRect gives screen coordinates, but a child's position is relative to its parent's
    // client area: a child at (150, 120) in a parent whose client area starts at (100, 100) is
    // stored as (50, 20).
    POINT org{r.left, r.top};
    if (::GetWindowLong(HWindow, GWL_STYLE) & WS_CHILD) {
        ::ScreenToClient(::GetParent(HWindow), &org);
    }
    Attr.X = org.x;
    Attr.Y = org.y;
    Attr.W = r.right - r.left;
    Attr.H = r.bottom - r.top;
}

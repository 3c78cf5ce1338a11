// Shared helpers of the predefined controls.
#include "controls/control_util.h"

#include "dialog/dialog_manager.h"

namespace platform::controls {

HBRUSH AskCtlColor(HWND control, HDC dc) {
    HWND parent = GetParent(control);
    LRESULT r = 0;
    if (parent) {
        r = SendMessage(parent, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(control));
    } else {
        r = DefWindowProc(control, WM_CTLCOLOR, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
    }
    HBRUSH brush = reinterpret_cast<HBRUSH>(r);
    // A parent may answer zero or something that is no GDI object; the window colour then stands
    // in. The caller must not delete the brush, which belongs to the parent or the system.
    if (!brush || !GetObjectType(brush)) {
        brush = GetSysColorBrush(COLOR_WINDOW);
    }
    return brush;
}

void NotifyParent(HWND control, UINT code) {
    HWND parent = GetParent(control);
    if (!parent) {
        return;
    }
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID(control)), WORD(code)),
                reinterpret_cast<LPARAM>(control));
}

std::string TextOf(HWND hwnd) {
    int n = GetWindowTextLength(hwnd);
    if (n <= 0) {
        return {};
    }
    // GetWindowText also writes a terminating zero, hence the extra character. The resize
    // afterwards drops it and keeps what was really copied, which is nothing on failure.
    std::string s(std::size_t(n) + 1, '\0');
    int got = GetWindowText(hwnd, s.data(), n + 1);
    s.resize(std::size_t(got > 0 ? got : 0));
    return s;
}

TEXTMETRIC MetricsOf(HFONT font) {
    TEXTMETRIC tm{};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    DeleteDC(dc);
    // Fallback sizes, so that the layout worked out from the metrics does not collapse when they
    // cannot be read.
    if (tm.tmHeight <= 0) {
        tm.tmHeight = 16;
    }
    if (tm.tmAveCharWidth <= 0) {
        tm.tmAveCharWidth = 8;
    }
    return tm;
}

HFONT SelectFontOrNull(HDC dc, HFONT font) {
    if (!font || !GetObjectType(font)) {
        return nullptr;
    }
    return static_cast<HFONT>(SelectObject(dc, font));
}

void FillSolid(HDC dc, const RECT& rc, COLORREF color) {
    // Empty and inverted rectangles are common when small controls are inset, and need no brush.
    if (rc.right <= rc.left || rc.bottom <= rc.top) {
        return;
    }
    HBRUSH b = CreateSolidBrush(color);
    FillRect(dc, &rc, b);
    DeleteObject(b);
}

void FillSys(HDC dc, const RECT& rc, int sysColor) {
    if (rc.right <= rc.left || rc.bottom <= rc.top) {
        return;
    }
    FillRect(dc, &rc, GetSysColorBrush(sysColor));
}

void DrawEdge3D(HDC dc, const RECT& rc, COLORREF light, COLORREF dark, int width) {
    RECT r = rc;
    // Each round draws a ring one pixel thick and moves inwards, stopping when less than 2 pixels
    // remain: width 3 in a 5 by 5 rectangle draws two rings. The top right and bottom left corners
    // go to the dark colour.
    for (int i = 0; i < width && r.right - r.left >= 2 && r.bottom - r.top >= 2; ++i) {
        FillSolid(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, light);
        FillSolid(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, light);
        FillSolid(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
        FillSolid(dc, RECT{r.right - 1, r.top, r.right, r.bottom - 1}, dark);
        InflateRect(&r, -1, -1);
    }
}

RECT ClientOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

void TellDialogOfFocus(HWND control) {
    HWND parent = GetParent(control);
    if (parent && dialog::IsDialog(parent)) {
        dialog::ControlFocused(parent, control);
    }
}

void ReportFocus(HWND control, UINT code) {
    if (IsWindow(control))
        NotifyParent(control, code);
    // Tested again, because the parent may destroy the control while it handles the notification.
    if (IsWindow(control))
        TellDialogOfFocus(control);
}

unsigned char MnemonicOf(const std::string& text) {
    // Stops before the last character, so a trailing '&' marks nothing. In "A&&B&C" the pair is
    // skipped as a literal '&' and the answer is 'C'.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '&') {
            if (text[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<unsigned char>(text[i + 1]);
        }
    }
    return 0;
}

}  // namespace platform::controls

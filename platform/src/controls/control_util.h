// What the predefined controls share: per-window state, the parent's colours, notifications,
// fonts and the 3-D drawing of the grey controls.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "win/windows.h"

namespace platform::controls {

// State of each window of a control class, made at WM_NCCREATE and dropped at WM_NCDESTROY.
// A handler that calls out (notifications, WM_CTLCOLOR, WM_DRAWITEM) looks its state up again
// afterwards: the window may be gone.
template <class T>
class PerWindow {
  public:
    T* Find(HWND hwnd) {
        auto it = map_.find(hwnd);
        return it == map_.end() ? nullptr : it->second.get();
    }
    T& Make(HWND hwnd) {
        auto& p = map_[hwnd];
        if (!p) {
            p = std::make_unique<T>();
        }
        return *p;
    }
    void Erase(HWND hwnd) { map_.erase(hwnd); }

  private:
    std::unordered_map<HWND, std::unique_ptr<T>> map_;
};

// Asks the parent for the colours of the control (WM_CTLCOLOR) and answers the brush to fill
// with; the DC's text and background colours are the parent's choice.
HBRUSH AskCtlColor(HWND control, HDC dc);

// WM_COMMAND with the notification code to the parent.
void NotifyParent(HWND control, UINT code);

// The control's text (its window text).
std::string TextOf(HWND hwnd);

// Metrics of a font (null: the system font) on the screen.
TEXTMETRIC MetricsOf(HFONT font);

// Selects the font into the DC when it is not null; answers the previous one (or null).
HFONT SelectFontOrNull(HDC dc, HFONT font);

// Frame lines of a 3-D edge: `light` along top and left, `dark` along bottom and right, `width`
// pixels inside the rectangle.
void DrawEdge3D(HDC dc, const RECT& rc, COLORREF light, COLORREF dark, int width = 1);
void FillSolid(HDC dc, const RECT& rc, COLORREF color);
void FillSys(HDC dc, const RECT& rc, int sysColor);

// The window's client rectangle.
RECT ClientOf(HWND hwnd);

// The focus window is this one.
inline bool HasFocus(HWND hwnd) {
    return GetFocus() == hwnd;
}

// The control belongs to a dialog: tells the dialog manager that it got the focus, so that the
// default push button follows it.
void TellDialogOfFocus(HWND control);

// The control got the focus: tells the parent (`code`), then the dialog manager, each while the
// control still exists.
void ReportFocus(HWND control, UINT code);

// The first character after an unescaped '&' in a control text (0 for none).
unsigned char MnemonicOf(const std::string& text);

}  // namespace platform::controls

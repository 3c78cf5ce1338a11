// EDIT internals shared by its files: the state of a control, measuring with its font, and what
// each part offers the others.
#pragma once

#include <algorithm>
#include <string>

#include "controls/control_util.h"
#include "win/windows.h"

namespace platform::controls::edit {

constexpr int kMargin = 1;
constexpr int kDefaultLimit = 30000;

struct Edit {
    std::string text;
    int anchor = 0;
    int caret = 0;
    int scroll = 0;  // index of the first character shown
    int limit = kDefaultLimit;
    bool modified = false;
    bool tracking = false;
    char password = 0;
    HFONT font = nullptr;
};

// The state of every edit control.
PerWindow<Edit>& Edits();

inline DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
}
inline int SelStart(const Edit& e) {
    return std::min(e.anchor, e.caret);
}
inline int SelEnd(const Edit& e) {
    return std::max(e.anchor, e.caret);
}
// The text as shown: password characters for a password control.
inline std::string Shown(const Edit& e) {
    return e.password ? std::string(e.text.size(), e.password) : e.text;
}

// Measures on a memory DC with the control's font.
class Measure {
  public:
    explicit Measure(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
        old_ = SelectObject(dc_, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
        GetTextMetrics(dc_, &tm_);
    }
    ~Measure() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;

    int Width(const std::string& s, std::size_t from, std::size_t to) const {
        if (to <= from)
            return 0;
        SIZE sz{};
        GetTextExtentPoint(dc_, s.c_str() + from, int(to - from), &sz);
        return sz.cx;
    }
    const TEXTMETRIC& Metrics() const { return tm_; }

  private:
    HDC dc_;
    HGDIOBJ old_;
    TEXTMETRIC tm_{};
};

// ---- Where the characters lie (edit_layout.cpp) --------------------------------------------

// The top of the text line in the client area.
int TextTop(HWND h, const Measure& m);
// The client x of a character index.
int XOf(const Edit& e, const Measure& m, int index);
// The character index nearest a client x.
int IndexAt(const Edit& e, const Measure& m, int x);
// Scrolls so that the caret can be seen.
void KeepCaretVisible(HWND h, Edit& e, const Measure& m);
// Moves the system caret to the control's caret while the control has the focus.
void PlaceCaret(HWND h, const Edit& e);

// ---- Drawing (edit_draw.cpp) ---------------------------------------------------------------

// Draws the text and the selection in the parent's colours.
void Paint(HWND h, HDC dc);
// Draws at once, outside WM_PAINT, with the caret hidden.
void Redraw(HWND h);

// ---- Changing the text and the selection (edit_text.cpp) -----------------------------------

// EN_UPDATE, then EN_CHANGE.
void Changed(HWND h);
// Replaces the selection with `ins`; false when nothing could change.
bool ReplaceSelection(HWND h, std::string ins, bool user);
// Moves the caret (and the anchor with it unless extending the selection).
void MoveCaret(HWND h, int to, bool extend);
// EM_SETSEL: start -1 clears the selection, end -1 selects to the end.
void SetSelection(HWND h, int start, int end);

}  // namespace platform::controls::edit

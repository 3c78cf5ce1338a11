// Drawing an edit control: the shown text, the selection while the control has the focus (or
// ES_NOHIDESEL), grey text when disabled.
#include <algorithm>
#include <string>

#include "controls/edit.h"

namespace platform::controls::edit {

// Draws up to three runs, before, inside and after the selection, each starting at the x XOf gives
// for its first character.
void Paint(HWND h, HDC dc) {
    Edit* e = Edits().Find(h);
    if (!e)
        return;
    HFONT old = SelectFontOrNull(dc, e->font);
    HBRUSH bg = AskCtlColor(h, dc);
    // Asking for the colours can run the parent's code, which may destroy the control, so the
    // state is looked up again.
    if ((e = Edits().Find(h)) == nullptr)
        return;
    RECT c = ClientOf(h);
    FillRect(dc, &c, bg);
    Measure m(e->font);
    std::string s = Shown(*e);
    int y = TextTop(h, m);
    int scroll = std::min<int>(e->scroll, int(s.size()));
    bool showSel = (HasFocus(h) || (StyleOf(h) & ES_NOHIDESEL)) && SelStart(*e) != SelEnd(*e);
    SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled(h)) {
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    }
    // Read after the parent and the disabled state have set the colour, so unselected runs can
    // return to it after a highlighted one.
    COLORREF normal = GetTextColor(dc);
    auto segment = [&](int from, int to, bool selected) {
        // Clips the run to what is scrolled into view: with scroll 3, the run 0 to 5 draws 3 to 5,
        // and 0 to 2 draws nothing.
        from = std::max(from, scroll);
        to = std::min<int>(to, int(s.size()));
        if (to <= from)
            return;
        int x0 = XOf(*e, m, from), x1 = XOf(*e, m, to);
        if (selected) {
            FillSys(dc, RECT{x0, y, x1, y + m.Metrics().tmHeight}, COLOR_HIGHLIGHT);
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        } else {
            SetTextColor(dc, normal);
        }
        TextOut(dc, x0, y, s.c_str() + from, to - from);
    };
    if (showSel) {
        segment(0, SelStart(*e), false);
        segment(SelStart(*e), SelEnd(*e), true);
        segment(SelEnd(*e), int(s.size()), false);
    } else {
        segment(0, int(s.size()), false);
    }
    SetTextColor(dc, normal);
    if (old)
        SelectObject(dc, old);
}

void Redraw(HWND h) {
    if (!IsWindowVisible(h))
        return;
    HideCaret(h);
    HDC dc = GetDC(h);
    Paint(h, dc);
    ReleaseDC(h, dc);
    // Painting can end with the window destroyed, so the caret is placed and shown only if it
    // still exists.
    if (IsWindow(h)) {
        if (Edit* e = Edits().Find(h))
            PlaceCaret(h, *e);
        ShowCaret(h);
    }
}

}  // namespace platform::controls::edit

// Changing an edit control's text and selection: typing and replacing (case styles, the limit,
// read-only controls, the right edge without ES_AUTOHSCROLL), moving the caret, EN_CHANGE.
#include <algorithm>
#include <string>
#include <utility>

#include "controls/edit.h"
#include "platform/cp1251.h"

namespace platform::controls::edit {

PerWindow<Edit>& Edits() {
    // Built on the first call and shared by every caller, so all of them see the same control
    // states.
    static PerWindow<Edit> map;
    return map;
}

void Changed(HWND h) {
    NotifyParent(h, EN_UPDATE);
    // The parent may destroy the control while handling EN_UPDATE.
    if (IsWindow(h))
        NotifyParent(h, EN_CHANGE);
}

// The new text is built aside and stored only after the limit and width checks pass. With `user`
// set, a read-only control refuses the change and a successful one marks the text modified.
bool ReplaceSelection(HWND h, std::string ins, bool user) {
    Edit* e = Edits().Find(h);
    if (!e)
        return false;
    DWORD style = StyleOf(h);
    if (user && (style & ES_READONLY)) {
        MessageBeep(0);
        return false;
    }
    for (char& c : ins) {
        unsigned char u = static_cast<unsigned char>(c);
        if (style & ES_UPPERCASE)
            c = char(Cp1251ToUpper(u));
        else if (style & ES_LOWERCASE)
            c = char(Cp1251ToLower(u));
    }
    int s = SelStart(*e), t = SelEnd(*e);
    std::size_t keep = e->text.size() - std::size_t(t - s);
    std::size_t limit = std::size_t(std::max(e->limit, 0));
    // With limit 10, 8 characters and 3 of them selected, 5 are kept and 5 more fit, so 7 inserted
    // ones are cut to 5. Text already over the limit gives 0 instead of wrapping below zero.
    std::size_t room = limit > keep ? limit - keep : 0;
    bool truncated = ins.size() > room;
    if (truncated)
        ins.resize(room);
    std::string next = e->text.substr(0, std::size_t(s)) + ins + e->text.substr(std::size_t(t));
    // Without ES_AUTOHSCROLL the whole result must fit between the margins; otherwise it is
    // refused entirely, not shortened.
    if (!(style & ES_AUTOHSCROLL)) {
        Measure m(e->font);
        int width = ClientOf(h).right - 2 * kMargin;
        std::string shown = e->password ? std::string(next.size(), e->password) : next;
        if (m.Width(shown, 0, shown.size()) > width) {
            NotifyParent(h, EN_MAXTEXT);
            return false;
        }
    }
    if (truncated) {
        NotifyParent(h, EN_MAXTEXT);
        if ((e = Edits().Find(h)) == nullptr)
            return false;
    }
    if (next == e->text) {
        return false;
    }
    e->text = std::move(next);
    e->caret = e->anchor = s + int(ins.size());
    e->modified = e->modified || user;
    {
        Measure m(e->font);
        KeepCaretVisible(h, *e, m);
    }
    Redraw(h);
    Changed(h);
    return true;
}

void MoveCaret(HWND h, int to, bool extend) {
    Edit* e = Edits().Find(h);
    if (!e)
        return;
    to = std::clamp(to, 0, int(e->text.size()));
    e->caret = to;
    // When extending, the anchor stays put and may end up on either side of the caret.
    if (!extend)
        e->anchor = to;
    Measure m(e->font);
    KeepCaretVisible(h, *e, m);
    Redraw(h);
}

void SetSelection(HWND h, int start, int end) {
    Edit* e = Edits().Find(h);
    if (!e)
        return;
    int n = int(e->text.size());
    if (start == -1) {
        e->anchor = e->caret;  // no selection
    } else {
        e->anchor = std::clamp(start, 0, n);
        // In a text of 5, start 2 and end -1 put the anchor at 2 and the caret at 5.
        e->caret = end == -1 ? n : std::clamp(end, 0, n);
    }
    Measure m(e->font);
    KeepCaretVisible(h, *e, m);
    Redraw(h);
}

}  // namespace platform::controls::edit

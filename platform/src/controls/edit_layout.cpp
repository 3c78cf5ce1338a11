// Where the characters of an edit control lie: the text line, the x of an index and the index at
// an x, horizontal scrolling that keeps the caret in view, and the system caret.
#include <algorithm>
#include <string>

#include "controls/edit.h"

namespace platform::controls::edit {

int TextTop(HWND h, const Measure& m) {
    return std::max<int>(0, (ClientOf(h).bottom - m.Metrics().tmHeight) / 2);
}

int XOf(const Edit& e, const Measure& m, int index) {
    std::string s = Shown(e);
    int scroll = std::min<int>(e.scroll, int(s.size()));
    return kMargin +
           m.Width(s, std::size_t(scroll), std::size_t(std::clamp(index, scroll, int(s.size()))));
}

int IndexAt(const Edit& e, const Measure& m, int x) {
    std::string s = Shown(e);
    int n = int(s.size());
    if (x < kMargin) {
        return std::max(e.scroll - 1, 0);
    }
    int prev = kMargin;
    for (int i = e.scroll; i < n; ++i) {
        int next = kMargin + m.Width(s, std::size_t(e.scroll), std::size_t(i + 1));
        if (x < (prev + next) / 2)
            return i;
        prev = next;
    }
    return n;
}

// Scrolls so that the caret can be seen.
void KeepCaretVisible(HWND h, Edit& e, const Measure& m) {
    int width = ClientOf(h).right - 2 * kMargin;
    e.scroll = std::clamp(e.scroll, 0, int(e.text.size()));
    if (e.caret < e.scroll) {
        e.scroll = std::max(
            0, e.caret - std::max(width / std::max<int>(m.Metrics().tmAveCharWidth, 1) / 3, 1));
    }
    while (e.scroll < e.caret && XOf(e, m, e.caret) > kMargin + width) {
        ++e.scroll;
    }
}

void PlaceCaret(HWND h, const Edit& e) {
    if (!HasFocus(h))
        return;
    Measure m(e.font);
    SetCaretPos(XOf(e, m, e.caret), TextTop(h, m));
}

}  // namespace platform::controls::edit

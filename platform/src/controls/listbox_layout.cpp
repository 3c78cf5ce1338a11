// LISTBOX layout and scrolling: item heights and rectangles, the top index, and the vertical
// scroll bar shown while the items do not fit.
#include <algorithm>

#include "controls/listbox.h"

namespace platform::controls::listbox {

int HeightOf(HWND h, const ListBox& lb, int i) {
    // Outside the items (the focus of an empty list) the default height.
    const bool item = i >= 0 && std::size_t(i) < lb.items.size();
    return Variable(h) && item ? lb.items[std::size_t(i)].height : lb.itemHeight;
}

int ClientHeight(HWND h) {
    RECT r = ClientOf(h);
    return r.bottom - r.top;
}

int MaxTop(HWND h, const ListBox& lb) {
    int n = Count(lb), space = ClientHeight(h), i = n;
    while (i > 0 && space - HeightOf(h, lb, i - 1) >= 0) {
        space -= HeightOf(h, lb, i - 1);
        --i;
    }
    return std::min(i, std::max(n - 1, 0));
}

// Items wholly visible from `top` (at least one).
int PageCount(HWND h, const ListBox& lb, int top) {
    int space = ClientHeight(h), k = 0;
    for (int i = top; i < Count(lb); ++i) {
        space -= HeightOf(h, lb, i);
        if (space < 0)
            break;
        ++k;
    }
    return std::max(k, 1);
}

RECT ItemRect(HWND h, const ListBox& lb, int i) {
    RECT c = ClientOf(h);
    int y = 0;
    if (i >= lb.top) {
        for (int k = lb.top; k < i; ++k) y += HeightOf(h, lb, k);
    } else {
        for (int k = i; k < lb.top; ++k) y -= HeightOf(h, lb, k);
    }
    return RECT{c.left, y, c.right, y + HeightOf(h, lb, i)};
}

int ItemAt(HWND h, const ListBox& lb, POINT pt) {
    RECT c = ClientOf(h);
    if (pt.y < 0 || pt.x < c.left || pt.x >= c.right) {
        return -1;
    }
    int y = 0;
    for (int i = lb.top; i < Count(lb) && y < c.bottom; ++i) {
        int ht = HeightOf(h, lb, i);
        if (pt.y < y + ht) {
            return i;
        }
        y += ht;
    }
    return -1;
}

RECT BarRect(HWND h) {
    RECT wr{}, cr = ClientOf(h);
    GetWindowRect(h, &wr);
    POINT o{0, 0};
    ClientToScreen(h, &o);
    int left = o.x - wr.left + cr.right, top = o.y - wr.top, bottom = top + cr.bottom;
    bool border = (StyleOf(h) & WS_BORDER) != 0;
    if (border) {
        --top;
        ++bottom;
    }
    return RECT{left, top, left + GetSystemMetrics(SM_CXVSCROLL), bottom};
}

void UpdateScroll(HWND h) {
    ListBox* lb = Lists().Find(h);
    if (!lb || !lb->wantsVScroll || lb->updatingScroll) {
        if (lb && !lb->wantsVScroll) {
            lb->top = std::clamp(lb->top, 0, MaxTop(h, *lb));
        }
        return;
    }
    lb->updatingScroll = true;
    // Showing or hiding the bar changes the client height, which can change the need again.
    for (int round = 0; round < 2; ++round) {
        lb = Lists().Find(h);
        if (!lb)
            return;
        int mt = MaxTop(h, *lb);
        bool show = mt > 0 || (StyleOf(h) & LBS_DISABLENOSCROLL);
        if (bool(StyleOf(h) & WS_VSCROLL) != show) {
            ShowScrollBar(h, SB_VERT, show);
        }
    }
    lb = Lists().Find(h);
    if (!lb)
        return;
    int mt = MaxTop(h, *lb);
    lb->top = std::clamp(lb->top, 0, mt);
    SetScrollRange(h, SB_VERT, 0, mt, FALSE);
    SetScrollPos(h, SB_VERT, lb->top, FALSE);
    if (ScrollState* st = ScrollStateOf(h, SB_VERT, true)) {
        st->enabled = mt > 0;
    }
    lb->updatingScroll = false;
    if (lb->redraw) {
        PaintBar(h);
    }
}

void SetTop(HWND h, int t) {
    ListBox* lb = Lists().Find(h);
    if (!lb)
        return;
    t = std::clamp(t, 0, MaxTop(h, *lb));
    if (t == lb->top)
        return;
    lb->top = t;
    UpdateScroll(h);
    if ((lb = Lists().Find(h)) != nullptr && lb->redraw) {
        InvalidateRect(h, nullptr, TRUE);
        UpdateWindow(h);
    }
}

bool EnsureVisible(HWND h, int i) {
    ListBox* lb = Lists().Find(h);
    if (!lb || i < 0 || i >= Count(*lb))
        return false;
    int before = lb->top;
    if (i < lb->top) {
        SetTop(h, i);
    } else {
        RECT r = ItemRect(h, *lb, i);
        int t = lb->top;
        int space = ClientHeight(h);
        while (t < i && r.bottom > space) {
            r.top -= HeightOf(h, *lb, t);
            r.bottom -= HeightOf(h, *lb, t);
            ++t;
        }
        SetTop(h, t);
    }
    lb = Lists().Find(h);
    return lb && lb->top != before;
}

void VScroll(HWND h, WPARAM wp) {
    ListBox* lb = Lists().Find(h);
    if (!lb)
        return;
    int code = LOWORD(DWORD(wp)), pos = SHORT(HIWORD(DWORD(wp)));
    int page = PageCount(h, *lb, lb->top);
    switch (code) {
        case SB_LINEUP:
            SetTop(h, lb->top - 1);
            break;
        case SB_LINEDOWN:
            SetTop(h, lb->top + 1);
            break;
        case SB_PAGEUP:
            SetTop(h, lb->top - page);
            break;
        case SB_PAGEDOWN:
            SetTop(h, lb->top + page);
            break;
        case SB_TOP:
            SetTop(h, 0);
            break;
        case SB_BOTTOM:
            SetTop(h, Count(*lb));
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            SetTop(h, pos);
            break;
        default:
            break;
    }
}

void TrackBar(HWND h, LPARAM screenPoint) {
    RECT wr{};
    GetWindowRect(h, &wr);
    POINT origin{0, 0};
    ClientToScreen(h, &origin);
    POINT start{SHORT(LOWORD(DWORD(screenPoint))) - wr.left,
                SHORT(HIWORD(DWORD(screenPoint))) - wr.top};
    ScrollTrack t;
    t.hwnd = h;
    t.bar = BarRect(h);
    t.vertical = true;
    t.target = h;
    t.msg = WM_VSCROLL;
    t.control = nullptr;
    POINT delta{origin.x - wr.left, origin.y - wr.top};
    t.toBar = [delta](POINT p) { return POINT{p.x + delta.x, p.y + delta.y}; };
    t.state = [h] {
        ScrollState* s = ScrollStateOf(h, SB_VERT, false);
        return s ? *s : ScrollState{};
    };
    t.draw = [h](ScrollPart pressed, int thumbPos) {
        if (ListBox* lb = Lists().Find(h)) {
            lb->barPressed = pressed;
            lb->barDrag = thumbPos;
            PaintBar(h);
        }
    };
    TrackScrollBar(t, start);
}

}  // namespace platform::controls::listbox

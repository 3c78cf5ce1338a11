// LISTBOX: a single-selection list of strings or owner-drawn items (of one height, or of a
// height each item answers WM_MEASUREITEM with), item data, LBN_SELCHANGE on every change of the
// selection by the user and LBN_DBLCLK on a double click on an item (LBS_NOTIFY), WM_SETREDRAW,
// and a vertical scroll bar shown while the items do not fit.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controls/control_classes.h"
#include "controls/control_util.h"
#include "controls/scroll_bar.h"
#include "platform/cp1251.h"

namespace platform::controls {
namespace {

struct Item {
    std::string text;
    ULONG_PTR data = 0;
    int height = 0;  // lists with items of their own height
};

struct ListBox {
    std::vector<Item> items;
    int sel = -1;
    int caret = -1;
    int top = 0;
    int itemHeight = 16;
    bool redraw = true;
    bool tracking = false;
    bool wantsVScroll = false;
    bool updatingScroll = false;
    HFONT font = nullptr;
    int horizontalExtent = 0;
    ScrollPart barPressed = kNoPart;
    int barDrag = -1;
};

PerWindow<ListBox>& Lists() {
    static PerWindow<ListBox> map;
    return map;
}

constexpr int kMaxItemHeight = 255;

DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
}
bool OwnerDraw(HWND h) {
    return (StyleOf(h) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
bool Variable(HWND h) {
    return (StyleOf(h) & LBS_OWNERDRAWVARIABLE) != 0;
}
bool HasStrings(HWND h) {
    return !OwnerDraw(h) || (StyleOf(h) & LBS_HASSTRINGS);
}
bool Notifies(HWND h) {
    return (StyleOf(h) & LBS_NOTIFY) != 0;
}

int HeightOf(HWND h, const ListBox& lb, int i) {
    // Outside the items (the focus of an empty list) the default height.
    const bool item = i >= 0 && std::size_t(i) < lb.items.size();
    return Variable(h) && item ? lb.items[std::size_t(i)].height : lb.itemHeight;
}

int ClientHeight(HWND h) {
    RECT r = ClientOf(h);
    return r.bottom - r.top;
}

int Count(const ListBox& lb) {
    return int(lb.items.size());
}

// The largest top index that still leaves no empty space below the last item.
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

UINT StateOf(HWND h, const ListBox& lb, int i) {
    UINT s = 0;
    if (i == lb.sel)
        s |= ODS_SELECTED;
    if (i == lb.caret && HasFocus(h))
        s |= ODS_FOCUS;
    if (!IsWindowEnabled(h))
        s |= ODS_DISABLED;
    return s;
}

// Draws one item on a DC that has had the parent's colours (bg is the parent's brush).
void DrawOne(HWND h, HDC dc, int i, UINT action, HBRUSH bg) {
    ListBox* lb = Lists().Find(h);
    if (!lb || i < 0 || i >= Count(*lb)) {
        return;
    }
    RECT r = ItemRect(h, *lb, i);
    if (OwnerDraw(h)) {
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTBOX;
        dis.CtlID = UINT(GetDlgCtrlID(h));
        dis.itemID = UINT(i);
        dis.itemAction = action;
        dis.itemState = StateOf(h, *lb, i);
        dis.hwndItem = h;
        dis.hDC = dc;
        dis.rcItem = r;
        dis.itemData = lb->items[std::size_t(i)].data;
        if (HWND parent = GetParent(h)) {
            SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
        }
        return;
    }
    bool selected = i == lb->sel;
    COLORREF oldText = GetTextColor(dc);
    if (selected) {
        FillSys(dc, r, COLOR_HIGHLIGHT);
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        FillRect(dc, &r, bg);
        if (!IsWindowEnabled(h)) {
            SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        }
    }
    SetBkMode(dc, TRANSPARENT);
    RECT tr = r;
    tr.left += 2;
    const std::string& text = lb->items[std::size_t(i)].text;
    DrawText(dc, text.c_str(), int(text.size()), &tr, DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
    SetTextColor(dc, oldText);
    if (i == lb->caret && HasFocus(h)) {
        DrawFocusRect(dc, &r);
    }
}

// Draws some items now, as (index, action) pairs.
void DrawNow(HWND h, const std::vector<std::pair<int, UINT>>& what) {
    ListBox* lb = Lists().Find(h);
    if (!lb || !lb->redraw || !IsWindowVisible(h) || what.empty()) {
        return;
    }
    HDC dc = GetDC(h);
    HFONT old = SelectFontOrNull(dc, lb->font);
    HBRUSH bg = AskCtlColor(h, dc);
    for (auto [i, action] : what) {
        ListBox* cur = Lists().Find(h);
        if (!cur)
            break;
        RECT r = ItemRect(h, *cur, std::clamp(i, 0, std::max(Count(*cur) - 1, 0)));
        if (i >= cur->top && r.top < ClientHeight(h)) {
            DrawOne(h, dc, i, action, bg);
        }
    }
    if (old)
        SelectObject(dc, old);
    ReleaseDC(h, dc);
}

void PaintAll(HWND h, HDC dc) {
    ListBox* lb = Lists().Find(h);
    if (!lb) {
        return;
    }
    HFONT old = SelectFontOrNull(dc, lb->font);
    HBRUSH bg = AskCtlColor(h, dc);
    RECT c = ClientOf(h);
    FillRect(dc, &c, bg);
    for (int i = lb->top;; ++i) {
        lb = Lists().Find(h);
        if (!lb || i >= Count(*lb))
            break;
        RECT r = ItemRect(h, *lb, i);
        if (r.top >= c.bottom)
            break;
        DrawOne(h, dc, i, ODA_DRAWENTIRE, bg);
    }
    if (old)
        SelectObject(dc, old);
}

// The bar's rectangle in window coordinates: right of the client area, its outline on the
// window's border when there is one.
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

void PaintBar(HWND h) {
    ListBox* lb = Lists().Find(h);
    if (!lb || !(StyleOf(h) & WS_VSCROLL) || !IsWindowVisible(h)) {
        return;
    }
    ScrollState s;
    if (ScrollState* st = ScrollStateOf(h, SB_VERT, false)) {
        s = *st;
    }
    s.enabled = s.enabled && IsWindowEnabled(h);
    HDC dc = GetWindowDC(h);
    DrawScrollBar(dc, BarRect(h), true, s, lb->barPressed, lb->barDrag);
    ReleaseDC(h, dc);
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

void Invalidate(HWND h) {
    ListBox* lb = Lists().Find(h);
    if (lb && lb->redraw) {
        InvalidateRect(h, nullptr, TRUE);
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

// Scrolls so that item i is wholly visible; true when it scrolled.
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

// Moves the selection (and the caret with it); true when it changed.
bool SetSelection(HWND h, int index, bool notify) {
    ListBox* lb = Lists().Find(h);
    if (!lb)
        return false;
    if (index < -1 || index >= Count(*lb))
        return false;
    if (index == lb->sel) {
        if (index >= 0 && lb->caret != index) {
            int oldCaret = lb->caret;
            lb->caret = index;
            if (HasFocus(h))
                DrawNow(h, {{oldCaret, ODA_FOCUS}, {index, ODA_FOCUS}});
        }
        return false;
    }
    int oldSel = lb->sel, oldCaret = lb->caret;
    bool focus = HasFocus(h);
    // The caret leaves first, then the selection: owners that invert see each change once.
    if (focus && oldCaret >= 0 && oldCaret != index) {
        lb->caret = -1;
        DrawNow(h, {{oldCaret, ODA_FOCUS}});
        if ((lb = Lists().Find(h)) == nullptr)
            return false;
    }
    lb->sel = index;
    if (index >= 0)
        lb->caret = index;
    bool scrolled = index >= 0 && EnsureVisible(h, index);
    if (!scrolled) {
        std::vector<std::pair<int, UINT>> draws;
        if (oldSel >= 0)
            draws.push_back({oldSel, ODA_SELECT});
        if (index >= 0)
            draws.push_back({index, ODA_SELECT});
        if (focus && index >= 0 && index != oldCaret)
            draws.push_back({index, ODA_FOCUS});
        DrawNow(h, draws);
    }
    if (notify && IsWindow(h) && Notifies(h)) {
        NotifyParent(h, LBN_SELCHANGE);
    }
    return true;
}

ULONG_PTR DataForMeasure(const Item& it, bool strings) {
    return strings ? reinterpret_cast<ULONG_PTR>(it.text.c_str()) : it.data;
}

int Measure(HWND h, int index, const Item& it) {
    ListBox* lb = Lists().Find(h);
    int fallback = lb ? lb->itemHeight : 16;
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTBOX;
    mis.CtlID = UINT(GetDlgCtrlID(h));
    mis.itemID = UINT(index);
    mis.itemWidth = UINT(std::max<LONG>(ClientOf(h).right, 0));
    mis.itemHeight = UINT(fallback);
    mis.itemData = DataForMeasure(it, HasStrings(h));
    if (HWND parent = GetParent(h)) {
        SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
    }
    return std::clamp<int>(int(mis.itemHeight), 1, kMaxItemHeight);
}

int CompareForSort(HWND h, const Item& a, int indexB, const Item& b) {
    if (HasStrings(h)) {
        std::size_t n = std::min(a.text.size(), b.text.size());
        for (std::size_t k = 0; k < n; ++k) {
            unsigned char x = Cp1251ToLower(static_cast<unsigned char>(a.text[k]));
            unsigned char y = Cp1251ToLower(static_cast<unsigned char>(b.text[k]));
            if (x != y)
                return x < y ? -1 : 1;
        }
        return a.text.size() < b.text.size() ? -1 : a.text.size() > b.text.size() ? 1 : 0;
    }
    COMPAREITEMSTRUCT cis{};
    cis.CtlType = ODT_LISTBOX;
    cis.CtlID = UINT(GetDlgCtrlID(h));
    cis.hwndItem = h;
    cis.itemID1 = UINT(-1);
    cis.itemData1 = a.data;
    cis.itemID2 = UINT(indexB);
    cis.itemData2 = b.data;
    HWND parent = GetParent(h);
    return parent
               ? int(SendMessage(parent, WM_COMPAREITEM, cis.CtlID, reinterpret_cast<LPARAM>(&cis)))
               : 0;
}

LRESULT Insert(HWND h, int index, LPARAM lp, bool sorted) {
    ListBox* lb = Lists().Find(h);
    if (!lb)
        return LB_ERR;
    int n = Count(*lb);
    if (index < -1 || index > n)
        return LB_ERR;
    Item it;
    if (HasStrings(h)) {
        const char* s = reinterpret_cast<const char*>(lp);
        it.text = s ? s : "";
    } else {
        it.data = ULONG_PTR(lp);
    }
    if (sorted) {
        index = n;
        for (int k = 0; k < n; ++k) {
            lb = Lists().Find(h);
            if (!lb || k >= Count(*lb))
                break;
            Item other = lb->items[std::size_t(k)];
            if (CompareForSort(h, it, k, other) < 0) {
                index = k;
                break;
            }
        }
        if ((lb = Lists().Find(h)) == nullptr)
            return LB_ERR;
        index = std::min(index, Count(*lb));
    } else if (index == -1) {
        index = n;
    }
    it.height = lb->itemHeight;
    lb->items.insert(lb->items.begin() + index, it);
    if (lb->sel >= index)
        ++lb->sel;
    if (lb->caret >= index)
        ++lb->caret;
    if (Variable(h)) {
        int height = Measure(h, index, lb->items[std::size_t(index)]);
        lb = Lists().Find(h);
        if (!lb)
            return LB_ERR;
        if (index < Count(*lb))
            lb->items[std::size_t(index)].height = height;
    }
    UpdateScroll(h);
    Invalidate(h);
    return index;
}

void SendDelete(HWND h, int index, const Item& it) {
    if (!OwnerDraw(h) && !it.data) {
        return;
    }
    DELETEITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = UINT(GetDlgCtrlID(h));
    dis.itemID = UINT(index);
    dis.hwndItem = h;
    dis.itemData = it.data;
    if (HWND parent = GetParent(h)) {
        SendMessage(parent, WM_DELETEITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
}

LRESULT Delete(HWND h, int index) {
    ListBox* lb = Lists().Find(h);
    if (!lb || index < 0 || index >= Count(*lb))
        return LB_ERR;
    Item it = lb->items[std::size_t(index)];
    SendDelete(h, index, it);
    lb = Lists().Find(h);
    if (!lb || index >= Count(*lb))
        return LB_ERR;
    lb->items.erase(lb->items.begin() + index);
    if (lb->sel == index)
        lb->sel = -1;
    else if (lb->sel > index)
        --lb->sel;
    if (lb->caret == index)
        lb->caret = std::min(index, Count(*lb) - 1);
    else if (lb->caret > index)
        --lb->caret;
    UpdateScroll(h);
    Invalidate(h);
    lb = Lists().Find(h);
    return lb ? Count(*lb) : LB_ERR;
}

void Reset(HWND h) {
    ListBox* lb = Lists().Find(h);
    if (!lb)
        return;
    std::vector<Item> old;
    old.swap(lb->items);
    lb->sel = lb->caret = -1;
    lb->top = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        SendDelete(h, int(i), old[i]);
    }
    UpdateScroll(h);
    Invalidate(h);
}

int Find(HWND h, int start, LPARAM lp, bool exact) {
    ListBox* lb = Lists().Find(h);
    if (!lb || lb->items.empty())
        return LB_ERR;
    int n = Count(*lb);
    int from = (start < -1 || start >= n) ? 0 : start + 1;
    bool strings = HasStrings(h);
    std::string want = strings && lp ? reinterpret_cast<const char*>(lp) : "";
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        const Item& it = lb->items[std::size_t(i)];
        if (!strings) {
            if (it.data == ULONG_PTR(lp))
                return i;
            continue;
        }
        if (exact ? Cp1251EqualNoCase(it.text, want)
                  : (it.text.size() >= want.size() &&
                     Cp1251EqualNoCase(std::string_view(it.text).substr(0, want.size()), want))) {
            return i;
        }
    }
    return LB_ERR;
}

void KeyMove(HWND h, WPARAM vk) {
    ListBox* lb = Lists().Find(h);
    if (!lb || lb->items.empty())
        return;
    int n = Count(*lb);
    int cur = lb->caret >= 0 ? lb->caret : lb->sel;
    int page = PageCount(h, *lb, lb->top);
    int next = cur;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            next = cur < 0 ? 0 : cur - 1;
            break;
        case VK_DOWN:
        case VK_RIGHT:
            next = cur < 0 ? 0 : cur + 1;
            break;
        case VK_PRIOR:
            next = cur < 0 ? 0 : cur - page + 1;
            break;
        case VK_NEXT:
            next = cur < 0 ? 0 : cur + page - 1;
            break;
        case VK_HOME:
            next = 0;
            break;
        case VK_END:
            next = n - 1;
            break;
        default:
            return;
    }
    if (StyleOf(h) & LBS_WANTKEYBOARDINPUT) {
        HWND parent = GetParent(h);
        LRESULT r = parent ? SendMessage(parent, WM_VKEYTOITEM, MAKEWPARAM(WORD(vk), WORD(cur)),
                                         reinterpret_cast<LPARAM>(h))
                           : -1;
        if (r == -2)
            return;
        if (r >= 0)
            next = int(r);
    }
    if ((lb = Lists().Find(h)) == nullptr)
        return;
    next = std::clamp(next, 0, Count(*lb) - 1);
    SetSelection(h, next, true);
    EnsureVisible(h, next);
}

void CharMove(HWND h, unsigned char ch) {
    ListBox* lb = Lists().Find(h);
    if (!lb || lb->items.empty() || !HasStrings(h))
        return;
    int n = Count(*lb);
    int from = lb->caret >= 0 ? lb->caret + 1 : 0;
    unsigned char want = Cp1251ToLower(ch);
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        const std::string& t = lb->items[std::size_t(i)].text;
        if (!t.empty() && Cp1251ToLower(static_cast<unsigned char>(t[0])) == want) {
            SetSelection(h, i, true);
            return;
        }
    }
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

LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    ListBox* lb = Lists().Find(h);
    if (!lb && msg != WM_NCCREATE) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_NCCREATE: {
            UseClassCursor(h, IDC_ARROW);
            ListBox& made = Lists().Make(h);
            made.wantsVScroll = (StyleOf(h) & WS_VSCROLL) != 0;
            made.itemHeight = MetricsOf(nullptr).tmHeight;
            return DefWindowProc(h, msg, wp, lp);
        }
        case WM_CREATE: {
            if (StyleOf(h) & LBS_OWNERDRAWFIXED) {
                Item none;
                int ht = Measure(h, 0, none);
                if ((lb = Lists().Find(h)) == nullptr)
                    return -1;
                lb->itemHeight = ht;
            }
            if (!(StyleOf(h) & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE))) {
                int ch = ClientHeight(h), ih = std::max(lb->itemHeight, 1);
                int extra = ch % ih;
                if (extra && ch > ih) {
                    RECT wr{};
                    GetWindowRect(h, &wr);
                    SetWindowPos(h, nullptr, 0, 0, wr.right - wr.left, wr.bottom - wr.top - extra,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
                }
            }
            UpdateScroll(h);
            return 0;
        }
        case WM_DESTROY: {
            std::vector<Item> old;
            old.swap(lb->items);
            for (std::size_t i = 0; i < old.size(); ++i) {
                SendDelete(h, int(i), old[i]);
            }
            return DefWindowProc(h, msg, wp, lp);
        }
        case WM_NCDESTROY:
            Lists().Erase(h);
            DropWindowScrollState(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFONT: {
            lb->font = reinterpret_cast<HFONT>(wp);
            if (!(StyleOf(h) & LBS_OWNERDRAWFIXED)) {
                lb->itemHeight = MetricsOf(lb->font).tmHeight;
            }
            UpdateScroll(h);
            if (LOWORD(DWORD(lp)))
                Invalidate(h);
            return 0;
        }
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(lb->font);
        case WM_SIZE: {
            LRESULT r = DefWindowProc(h, msg, wp, lp);
            UpdateScroll(h);
            return r;
        }
        case WM_SETREDRAW:
            lb->redraw = wp != 0;
            if (lb->redraw) {
                UpdateScroll(h);
                Invalidate(h);
            }
            return 0;
        case WM_ENABLE:
            Invalidate(h);
            PaintBar(h);
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(h, &ps);
            if (lb->redraw) {
                PaintAll(h, dc);
            }
            EndPaint(h, &ps);
            return 0;
        }
        case WM_NCPAINT: {
            LRESULT r = DefWindowProc(h, msg, wp, lp);
            PaintBar(h);
            return r;
        }
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            if (wp == HTVSCROLL) {
                TrackBar(h, lp);
                return 0;
            }
            return DefWindowProc(h, msg, wp, lp);
        case WM_VSCROLL:
            VScroll(h, wp);
            return 0;
        case WM_LBUTTONDOWN: {
            if (!HasFocus(h)) {
                SetFocus(h);
            }
            if ((lb = Lists().Find(h)) == nullptr)
                return 0;
            POINT p{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
            int i = ItemAt(h, *lb, p);
            if (i < 0) {
                return 0;  // a press on no item selects nothing
            }
            SetCapture(h);
            lb->tracking = true;
            SetSelection(h, i, true);
            return 0;
        }
        case WM_MOUSEMOVE: {
            if (!lb->tracking || GetCapture() != h)
                return 0;
            POINT p{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
            int i;
            if (p.y < 0) {
                SetTop(h, lb->top - 1);
                if ((lb = Lists().Find(h)) == nullptr)
                    return 0;
                i = lb->top;
            } else if (p.y >= ClientHeight(h)) {
                SetTop(h, lb->top + 1);
                if ((lb = Lists().Find(h)) == nullptr)
                    return 0;
                i = std::min(lb->top + PageCount(h, *lb, lb->top) - 1, Count(*lb) - 1);
            } else {
                p.x = std::clamp<LONG>(p.x, 0, std::max<LONG>(ClientOf(h).right - 1, 0));
                i = ItemAt(h, *lb, p);
                if (i < 0)
                    i = Count(*lb) - 1;
            }
            if (i >= 0)
                SetSelection(h, i, true);
            return 0;
        }
        case WM_LBUTTONUP:
            if (lb->tracking) {
                lb->tracking = false;
                if (GetCapture() == h)
                    ReleaseCapture();
            }
            return 0;
        case WM_LBUTTONDBLCLK: {
            POINT p{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
            int i = ItemAt(h, *lb, p);
            if (i >= 0) {
                SetSelection(h, i, true);
                if (IsWindow(h) && Notifies(h)) {
                    NotifyParent(h, LBN_DBLCLK);
                }
            }
            return 0;
        }
        case WM_CANCELMODE:
            if (lb->tracking) {
                lb->tracking = false;
                if (GetCapture() == h)
                    ReleaseCapture();
            }
            return 0;
        case WM_KEYDOWN:
            KeyMove(h, wp);
            return 0;
        case WM_CHAR:
            CharMove(h, static_cast<unsigned char>(wp));
            return 0;
        case WM_SETFOCUS:
            if (lb->caret < 0 && !lb->items.empty())
                lb->caret = std::max(lb->sel, 0);
            DrawNow(h, {{lb->caret, ODA_FOCUS}});
            if (IsWindow(h))
                NotifyParent(h, LBN_SETFOCUS);
            if (IsWindow(h))
                TellDialogOfFocus(h);
            return 0;
        case WM_KILLFOCUS:
            if (lb->tracking) {
                lb->tracking = false;
                if (GetCapture() == h)
                    ReleaseCapture();
            }
            DrawNow(h, {{lb->caret, ODA_FOCUS}});
            if (IsWindow(h))
                NotifyParent(h, LBN_KILLFOCUS);
            return 0;

        case LB_ADDSTRING:
            return Insert(h, -1, lp, (StyleOf(h) & LBS_SORT) != 0);
        case LB_INSERTSTRING:
            return Insert(h, int(SHORT(WORD(wp))), lp, false);
        case LB_DELETESTRING:
            return Delete(h, int(SHORT(WORD(wp))));
        case LB_RESETCONTENT:
            Reset(h);
            return 0;
        case LB_GETCOUNT:
            return Count(*lb);
        case LB_SETCURSEL: {
            int i = int(SHORT(WORD(wp)));
            if (i == -1) {
                SetSelection(h, -1, false);
                return LB_ERR;
            }
            if (i < 0 || i >= Count(*lb))
                return LB_ERR;
            SetSelection(h, i, false);
            EnsureVisible(h, i);
            return i;
        }
        case LB_GETCURSEL:
            return lb->sel >= 0 ? lb->sel : LB_ERR;
        case LB_GETSEL: {
            int i = int(SHORT(WORD(wp)));
            if (i < 0 || i >= Count(*lb))
                return LB_ERR;
            return i == lb->sel ? 1 : 0;
        }
        case LB_SETSEL:
        case LB_GETSELCOUNT:
        case LB_GETSELITEMS:
        case LB_SELITEMRANGE:
        case LB_DIR:
            return LB_ERR;  // single selection only; no directory listings
        case LB_GETTEXT: {
            int i = int(SHORT(WORD(wp)));
            char* out = reinterpret_cast<char*>(lp);
            if (i < 0 || i >= Count(*lb) || !out)
                return LB_ERR;
            const Item& it = lb->items[std::size_t(i)];
            if (!HasStrings(h)) {
                std::memcpy(out, &it.data, sizeof it.data);
                return LRESULT(sizeof it.data);
            }
            std::memcpy(out, it.text.c_str(), it.text.size() + 1);
            return LRESULT(it.text.size());
        }
        case LB_GETTEXTLEN: {
            int i = int(SHORT(WORD(wp)));
            if (i < 0 || i >= Count(*lb))
                return LB_ERR;
            return HasStrings(h) ? LRESULT(lb->items[std::size_t(i)].text.size())
                                 : LRESULT(sizeof(ULONG_PTR));
        }
        case LB_SELECTSTRING: {
            int i = Find(h, int(SHORT(WORD(wp))), lp, false);
            if (i >= 0) {
                SetSelection(h, i, false);
                EnsureVisible(h, i);
            }
            return i;
        }
        case LB_FINDSTRING:
            return Find(h, int(SHORT(WORD(wp))), lp, false);
        case LB_FINDSTRINGEXACT:
            return Find(h, int(SHORT(WORD(wp))), lp, true);
        case LB_GETTOPINDEX:
            return lb->top;
        case LB_SETTOPINDEX: {
            int i = int(SHORT(WORD(wp)));
            if (i < 0 || i >= std::max(Count(*lb), 1))
                return LB_ERR;
            SetTop(h, i);
            return LB_OKAY;
        }
        case LB_GETITEMRECT: {
            int i = int(SHORT(WORD(wp)));
            RECT* out = reinterpret_cast<RECT*>(lp);
            if (i < 0 || i >= Count(*lb) || !out)
                return LB_ERR;
            *out = ItemRect(h, *lb, i);
            return LB_OKAY;
        }
        case LB_GETITEMDATA: {
            int i = int(SHORT(WORD(wp)));
            if (i < 0 || i >= Count(*lb))
                return LB_ERR;
            return LRESULT(lb->items[std::size_t(i)].data);
        }
        case LB_SETITEMDATA: {
            int i = int(SHORT(WORD(wp)));
            if (i < 0 || i >= Count(*lb))
                return LB_ERR;
            lb->items[std::size_t(i)].data = ULONG_PTR(lp);
            return LB_OKAY;
        }
        case LB_SETCARETINDEX: {
            int i = int(SHORT(WORD(wp)));
            if (i < 0 || i >= Count(*lb))
                return LB_ERR;
            int old = lb->caret;
            lb->caret = i;
            EnsureVisible(h, i);
            if (HasFocus(h))
                DrawNow(h, {{old, ODA_FOCUS}, {i, ODA_FOCUS}});
            return LB_OKAY;
        }
        case LB_GETCARETINDEX:
            return lb->caret >= 0 ? lb->caret : 0;
        case LB_SETITEMHEIGHT: {
            int height = int(LOWORD(DWORD(lp)));
            if (height <= 0 || height > kMaxItemHeight)
                return LB_ERR;
            if (Variable(h)) {
                int i = int(SHORT(WORD(wp)));
                if (i < 0 || i >= Count(*lb))
                    return LB_ERR;
                lb->items[std::size_t(i)].height = height;
            } else {
                lb->itemHeight = height;
            }
            UpdateScroll(h);
            Invalidate(h);
            return LB_OKAY;
        }
        case LB_GETITEMHEIGHT: {
            if (Variable(h)) {
                int i = int(SHORT(WORD(wp)));
                if (i < 0 || i >= Count(*lb))
                    return LB_ERR;
                return lb->items[std::size_t(i)].height;
            }
            return lb->itemHeight;
        }
        case LB_SETHORIZONTALEXTENT:
            lb->horizontalExtent = int(wp);
            return 0;
        case LB_GETHORIZONTALEXTENT:
            return lb->horizontalExtent;
        case LB_SETTABSTOPS:
            return TRUE;
        case LB_SETCOLUMNWIDTH:
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

}  // namespace

void RegisterListBoxClass() {
    RegisterControlClass("LISTBOX", ListBoxProc, CS_DBLCLKS);
}

}  // namespace platform::controls

// LISTBOX drawing: items drawn by the list or by the owner (WM_DRAWITEM), in the parent's
// colours, and the scroll bar.
#include <algorithm>
#include <string>

#include "controls/listbox.h"

namespace platform::controls::listbox {
namespace {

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

}  // namespace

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

void Invalidate(HWND h) {
    ListBox* lb = Lists().Find(h);
    if (lb && lb->redraw) {
        InvalidateRect(h, nullptr, TRUE);
    }
}

}  // namespace platform::controls::listbox

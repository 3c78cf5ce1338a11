// LISTBOX keyboard and mouse: moving the selection with keys and characters (the owner may
// take a key with LBS_WANTKEYBOARDINPUT), pressing, dragging and double clicking on items.
#include <algorithm>
#include <string>

#include "controls/listbox.h"
#include "platform/cp1251.h"

namespace platform::controls::listbox {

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

void PressItem(HWND h, POINT p) {
    if (!HasFocus(h)) {
        SetFocus(h);
    }
    ListBox* lb = Lists().Find(h);
    if (!lb)
        return;
    int i = ItemAt(h, *lb, p);
    if (i < 0) {
        return;  // a press on no item selects nothing
    }
    SetCapture(h);
    lb->tracking = true;
    lb->trackPoint = p;
    SetSelection(h, i, true);
}

void DragTo(HWND h, ListBox& lb, POINT p) {
    if (!lb.tracking || GetCapture() != h)
        return;
    // Only a pointer that moved drags: a press that scrolled its item into view must not take
    // the item now under the resting pointer.
    if (p.x == lb.trackPoint.x && p.y == lb.trackPoint.y)
        return;
    lb.trackPoint = p;
    int i;
    if (p.y < 0) {
        SetTop(h, lb.top - 1);
        ListBox* now = Lists().Find(h);
        if (!now)
            return;
        i = now->top;
    } else if (p.y >= ClientHeight(h)) {
        SetTop(h, lb.top + 1);
        ListBox* now = Lists().Find(h);
        if (!now)
            return;
        i = std::min(now->top + PageCount(h, *now, now->top) - 1, Count(*now) - 1);
    } else {
        p.x = std::clamp<LONG>(p.x, 0, std::max<LONG>(ClientOf(h).right - 1, 0));
        i = ItemAt(h, lb, p);
        if (i < 0)
            i = Count(lb) - 1;
    }
    if (i >= 0)
        SetSelection(h, i, true);
}

void EndDrag(HWND h, ListBox& lb) {
    if (lb.tracking) {
        lb.tracking = false;
        if (GetCapture() == h)
            ReleaseCapture();
    }
}

void DoubleClickItem(HWND h, ListBox& lb, POINT p) {
    int i = ItemAt(h, lb, p);
    if (i >= 0) {
        SetSelection(h, i, true);
        if (IsWindow(h) && Notifies(h)) {
            NotifyParent(h, LBN_DBLCLK);
        }
    }
}
}  // namespace platform::controls::listbox

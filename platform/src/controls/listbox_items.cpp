// LISTBOX items: inserting (measured by the owner, sorted without case in code page 1251),
// deleting with WM_DELETEITEM, searching, and the selection.
#include <algorithm>
#include <string>
#include <string_view>

#include "controls/listbox.h"
#include "platform/cp1251.h"

namespace platform::controls::listbox {

PerWindow<ListBox>& Lists() {
    static PerWindow<ListBox> map;
    return map;
}

namespace {

ULONG_PTR DataForMeasure(const Item& it, bool strings) {
    return strings ? reinterpret_cast<ULONG_PTR>(it.text.c_str()) : it.data;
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

}  // namespace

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

}  // namespace platform::controls::listbox

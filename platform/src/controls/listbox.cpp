// LISTBOX: a single-selection list of strings or owner-drawn items (of one height, or of a
// height each item answers WM_MEASUREITEM with), item data, LBN_SELCHANGE on every change of the
// selection by the user and LBN_DBLCLK on a double click on an item (LBS_NOTIFY), WM_SETREDRAW,
// and a vertical scroll bar shown while the items do not fit.
//
// The procedure: a handler for each window message and each list message. The items and the
// selection are in listbox_items.cpp, layout and scrolling in listbox_layout.cpp, drawing in
// listbox_draw.cpp, keyboard and mouse in listbox_input.cpp.
#include <algorithm>
#include <cstring>
#include <vector>

#include "controls/control_classes.h"
#include "controls/listbox.h"

namespace platform::controls {
namespace listbox {
namespace {

POINT PointOf(LPARAM lp) {
    return POINT{SHORT(LOWORD(DWORD(lp))), SHORT(HIWORD(DWORD(lp)))};
}

// The item index a list message carries.
int IndexOf(WPARAM wp) {
    return int(SHORT(WORD(wp)));
}

bool IsItem(const ListBox& lb, int i) {
    return i >= 0 && i < Count(lb);
}

// ---- Window messages -----------------------------------------------------------------------

// WM_NCCREATE: the state, the item height of the system font.
LRESULT MakeState(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    UseClassCursor(h, IDC_ARROW);
    ListBox& made = Lists().Make(h);
    made.wantsVScroll = (StyleOf(h) & WS_VSCROLL) != 0;
    made.itemHeight = MetricsOf(nullptr).tmHeight;
    return DefWindowProc(h, msg, wp, lp);
}

// WM_CREATE: a fixed owner-drawn list asks its item height once; without LBS_NOINTEGRALHEIGHT
// the window is trimmed to whole items.
LRESULT FitToItems(HWND h, ListBox& lb) {
    ListBox* now = &lb;
    if (StyleOf(h) & LBS_OWNERDRAWFIXED) {
        Item none;
        int ht = Measure(h, 0, none);
        if ((now = Lists().Find(h)) == nullptr)
            return -1;
        now->itemHeight = ht;
    }
    if (!(StyleOf(h) & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE))) {
        int ch = ClientHeight(h), ih = std::max(now->itemHeight, 1);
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

// WM_DESTROY: the owner hears of every item.
void DeleteAllItems(HWND h, ListBox& lb) {
    std::vector<Item> old;
    old.swap(lb.items);
    for (std::size_t i = 0; i < old.size(); ++i) {
        SendDelete(h, int(i), old[i]);
    }
}

// WM_NCDESTROY.
void DropState(HWND h) {
    Lists().Erase(h);
    DropWindowScrollState(h);
}

// WM_SETFONT: the item height follows the font unless the owner gave it.
LRESULT SetFont(HWND h, ListBox& lb, WPARAM wp, LPARAM lp) {
    lb.font = reinterpret_cast<HFONT>(wp);
    if (!(StyleOf(h) & LBS_OWNERDRAWFIXED)) {
        lb.itemHeight = MetricsOf(lb.font).tmHeight;
    }
    UpdateScroll(h);
    if (LOWORD(DWORD(lp)))
        Invalidate(h);
    return 0;
}

// WM_SIZE.
LRESULT Resize(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT r = DefWindowProc(h, msg, wp, lp);
    UpdateScroll(h);
    return r;
}

// WM_SETREDRAW: turning drawing back on brings the bar and the items up to date.
LRESULT SetRedraw(HWND h, ListBox& lb, bool on) {
    lb.redraw = on;
    if (lb.redraw) {
        UpdateScroll(h);
        Invalidate(h);
    }
    return 0;
}

// WM_ENABLE.
LRESULT Enable(HWND h) {
    Invalidate(h);
    PaintBar(h);
    return 0;
}

// WM_PAINT.
LRESULT Paint(HWND h, const ListBox& lb) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (lb.redraw) {
        PaintAll(h, dc);
    }
    EndPaint(h, &ps);
    return 0;
}

// WM_NCPAINT: the frame, then the bar.
LRESULT PaintFrame(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT r = DefWindowProc(h, msg, wp, lp);
    PaintBar(h);
    return r;
}

// WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK: a press on the bar is tracked here.
LRESULT PressFrame(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (wp == HTVSCROLL) {
        TrackBar(h, lp);
        return 0;
    }
    return DefWindowProc(h, msg, wp, lp);
}

// WM_SETFOCUS: the caret comes to the selection (or the first item) and is drawn.
LRESULT GainFocus(HWND h, ListBox& lb) {
    if (lb.caret < 0 && !lb.items.empty())
        lb.caret = std::max(lb.sel, 0);
    DrawNow(h, {{lb.caret, ODA_FOCUS}});
    ReportFocus(h, LBN_SETFOCUS);
    return 0;
}

// WM_KILLFOCUS: a drag ends, the caret is drawn away.
LRESULT LoseFocus(HWND h, ListBox& lb) {
    EndDrag(h, lb);
    DrawNow(h, {{lb.caret, ODA_FOCUS}});
    if (IsWindow(h))
        NotifyParent(h, LBN_KILLFOCUS);
    return 0;
}

// ---- List messages -------------------------------------------------------------------------

// LB_SETCURSEL: -1 clears the selection (and answers LB_ERR).
LRESULT SelectItem(HWND h, const ListBox& lb, int i) {
    if (i == -1) {
        SetSelection(h, -1, false);
        return LB_ERR;
    }
    if (!IsItem(lb, i))
        return LB_ERR;
    SetSelection(h, i, false);
    EnsureVisible(h, i);
    return i;
}

// LB_GETSEL.
LRESULT IsSelected(const ListBox& lb, int i) {
    if (!IsItem(lb, i))
        return LB_ERR;
    return i == lb.sel ? 1 : 0;
}

// LB_GETTEXT: the string, or the item data of a list without strings.
LRESULT CopyText(HWND h, const ListBox& lb, int i, char* out) {
    if (!IsItem(lb, i) || !out)
        return LB_ERR;
    const Item& it = lb.items[std::size_t(i)];
    if (!HasStrings(h)) {
        std::memcpy(out, &it.data, sizeof it.data);
        return LRESULT(sizeof it.data);
    }
    std::memcpy(out, it.text.c_str(), it.text.size() + 1);
    return LRESULT(it.text.size());
}

// LB_GETTEXTLEN.
LRESULT TextLength(HWND h, const ListBox& lb, int i) {
    if (!IsItem(lb, i))
        return LB_ERR;
    return HasStrings(h) ? LRESULT(lb.items[std::size_t(i)].text.size())
                         : LRESULT(sizeof(ULONG_PTR));
}

// LB_SELECTSTRING: selects what LB_FINDSTRING finds, without notifying.
LRESULT SelectString(HWND h, int start, LPARAM lp) {
    int i = Find(h, start, lp, false);
    if (i >= 0) {
        SetSelection(h, i, false);
        EnsureVisible(h, i);
    }
    return i;
}

// LB_SETTOPINDEX.
LRESULT SetTopIndex(HWND h, const ListBox& lb, int i) {
    if (i < 0 || i >= std::max(Count(lb), 1))
        return LB_ERR;
    SetTop(h, i);
    return LB_OKAY;
}

// LB_GETITEMRECT.
LRESULT CopyItemRect(HWND h, const ListBox& lb, int i, RECT* out) {
    if (!IsItem(lb, i) || !out)
        return LB_ERR;
    *out = ItemRect(h, lb, i);
    return LB_OKAY;
}

// LB_GETITEMDATA.
LRESULT ItemData(const ListBox& lb, int i) {
    if (!IsItem(lb, i))
        return LB_ERR;
    return LRESULT(lb.items[std::size_t(i)].data);
}

// LB_SETITEMDATA.
LRESULT SetItemData(ListBox& lb, int i, LPARAM lp) {
    if (!IsItem(lb, i))
        return LB_ERR;
    lb.items[std::size_t(i)].data = ULONG_PTR(lp);
    return LB_OKAY;
}

// LB_SETCARETINDEX: the caret moves into view, the selection stays.
LRESULT MoveCaret(HWND h, ListBox& lb, int i) {
    if (!IsItem(lb, i))
        return LB_ERR;
    int old = lb.caret;
    lb.caret = i;
    EnsureVisible(h, i);
    if (HasFocus(h))
        DrawNow(h, {{old, ODA_FOCUS}, {i, ODA_FOCUS}});
    return LB_OKAY;
}

// LB_SETITEMHEIGHT: of one item in a variable list, of all items otherwise.
LRESULT SetItemHeight(HWND h, ListBox& lb, int i, int height) {
    if (height <= 0 || height > kMaxItemHeight)
        return LB_ERR;
    if (Variable(h)) {
        if (!IsItem(lb, i))
            return LB_ERR;
        lb.items[std::size_t(i)].height = height;
    } else {
        lb.itemHeight = height;
    }
    UpdateScroll(h);
    Invalidate(h);
    return LB_OKAY;
}

// LB_GETITEMHEIGHT.
LRESULT ItemHeight(HWND h, const ListBox& lb, int i) {
    if (Variable(h)) {
        if (!IsItem(lb, i))
            return LB_ERR;
        return lb.items[std::size_t(i)].height;
    }
    return lb.itemHeight;
}

LRESULT ListMessage(HWND h, ListBox& lb, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case LB_ADDSTRING:
            return Insert(h, -1, lp, (StyleOf(h) & LBS_SORT) != 0);
        case LB_INSERTSTRING:
            return Insert(h, IndexOf(wp), lp, false);
        case LB_DELETESTRING:
            return Delete(h, IndexOf(wp));
        case LB_RESETCONTENT:
            Reset(h);
            return 0;
        case LB_GETCOUNT:
            return Count(lb);
        case LB_SETCURSEL:
            return SelectItem(h, lb, IndexOf(wp));
        case LB_GETCURSEL:
            return lb.sel >= 0 ? lb.sel : LB_ERR;
        case LB_GETSEL:
            return IsSelected(lb, IndexOf(wp));
        case LB_SETSEL:
        case LB_GETSELCOUNT:
        case LB_GETSELITEMS:
        case LB_SELITEMRANGE:
        case LB_DIR:
            return LB_ERR;  // single selection only; no directory listings
        case LB_GETTEXT:
            return CopyText(h, lb, IndexOf(wp), reinterpret_cast<char*>(lp));
        case LB_GETTEXTLEN:
            return TextLength(h, lb, IndexOf(wp));
        case LB_SELECTSTRING:
            return SelectString(h, IndexOf(wp), lp);
        case LB_FINDSTRING:
            return Find(h, IndexOf(wp), lp, false);
        case LB_FINDSTRINGEXACT:
            return Find(h, IndexOf(wp), lp, true);
        case LB_GETTOPINDEX:
            return lb.top;
        case LB_SETTOPINDEX:
            return SetTopIndex(h, lb, IndexOf(wp));
        case LB_GETITEMRECT:
            return CopyItemRect(h, lb, IndexOf(wp), reinterpret_cast<RECT*>(lp));
        case LB_GETITEMDATA:
            return ItemData(lb, IndexOf(wp));
        case LB_SETITEMDATA:
            return SetItemData(lb, IndexOf(wp), lp);
        case LB_SETCARETINDEX:
            return MoveCaret(h, lb, IndexOf(wp));
        case LB_GETCARETINDEX:
            return lb.caret >= 0 ? lb.caret : 0;
        case LB_SETITEMHEIGHT:
            return SetItemHeight(h, lb, IndexOf(wp), int(LOWORD(DWORD(lp))));
        case LB_GETITEMHEIGHT:
            return ItemHeight(h, lb, IndexOf(wp));
        case LB_SETHORIZONTALEXTENT:
            lb.horizontalExtent = int(wp);
            return 0;
        case LB_GETHORIZONTALEXTENT:
            return lb.horizontalExtent;
        case LB_SETTABSTOPS:
            return TRUE;
        case LB_SETCOLUMNWIDTH:
            return 0;
        default:
            return DefWindowProc(h, msg, wp, lp);
    }
}

LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        return MakeState(h, msg, wp, lp);
    }
    ListBox* lb = Lists().Find(h);
    if (!lb) {
        return DefWindowProc(h, msg, wp, lp);
    }
    switch (msg) {
        case WM_CREATE:
            return FitToItems(h, *lb);
        case WM_DESTROY:
            DeleteAllItems(h, *lb);
            return DefWindowProc(h, msg, wp, lp);
        case WM_NCDESTROY:
            DropState(h);
            return DefWindowProc(h, msg, wp, lp);
        case WM_GETDLGCODE:
            return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_SETFONT:
            return SetFont(h, *lb, wp, lp);
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(lb->font);
        case WM_SIZE:
            return Resize(h, msg, wp, lp);
        case WM_SETREDRAW:
            return SetRedraw(h, *lb, wp != 0);
        case WM_ENABLE:
            return Enable(h);
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            return Paint(h, *lb);
        case WM_NCPAINT:
            return PaintFrame(h, msg, wp, lp);
        case WM_NCLBUTTONDOWN:
        case WM_NCLBUTTONDBLCLK:
            return PressFrame(h, msg, wp, lp);
        case WM_VSCROLL:
            VScroll(h, wp);
            return 0;
        case WM_LBUTTONDOWN:
            PressItem(h, PointOf(lp));
            return 0;
        case WM_MOUSEMOVE:
            DragTo(h, *lb, PointOf(lp));
            return 0;
        case WM_LBUTTONUP:
        case WM_CANCELMODE:
            EndDrag(h, *lb);
            return 0;
        case WM_LBUTTONDBLCLK:
            DoubleClickItem(h, *lb, PointOf(lp));
            return 0;
        case WM_KEYDOWN:
            KeyMove(h, wp);
            return 0;
        case WM_CHAR:
            CharMove(h, static_cast<unsigned char>(wp));
            return 0;
        case WM_SETFOCUS:
            return GainFocus(h, *lb);
        case WM_KILLFOCUS:
            return LoseFocus(h, *lb);
        default:
            return ListMessage(h, *lb, msg, wp, lp);
    }
}

}  // namespace
}  // namespace listbox

void RegisterListBoxClass() {
    RegisterControlClass("LISTBOX", listbox::ListBoxProc, CS_DBLCLKS);
}

}  // namespace platform::controls

// LISTBOX internals shared by its files: the state of a list, the questions its style answers,
// and what each part offers the others.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "controls/control_util.h"
#include "controls/scroll_bar.h"
#include "win/windows.h"

namespace platform::controls::listbox {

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
    POINT trackPoint{};  // where the pointer was at the press or the last drag move
    bool wantsVScroll = false;
    bool updatingScroll = false;
    HFONT font = nullptr;
    int horizontalExtent = 0;
    ScrollPart barPressed = kNoPart;
    int barDrag = -1;
};

// The state of every list box.
PerWindow<ListBox>& Lists();

constexpr int kMaxItemHeight = 255;

inline DWORD StyleOf(HWND h) {
    return DWORD(GetWindowLong(h, GWL_STYLE));
}
inline bool OwnerDraw(HWND h) {
    return (StyleOf(h) & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}
inline bool Variable(HWND h) {
    return (StyleOf(h) & LBS_OWNERDRAWVARIABLE) != 0;
}
inline bool HasStrings(HWND h) {
    return !OwnerDraw(h) || (StyleOf(h) & LBS_HASSTRINGS);
}
inline bool Notifies(HWND h) {
    return (StyleOf(h) & LBS_NOTIFY) != 0;
}
inline int Count(const ListBox& lb) {
    return int(lb.items.size());
}

// ---- Items and the selection (listbox_items.cpp) -------------------------------------------

// The owner's height for an item (WM_MEASUREITEM), kept to 1 .. kMaxItemHeight.
int Measure(HWND h, int index, const Item& it);
// Inserts a string or item data at index (-1: at the end; sorted: where it sorts); answers the
// index or LB_ERR.
LRESULT Insert(HWND h, int index, LPARAM lp, bool sorted);
// WM_DELETEITEM to the owner, for owner-drawn items and items with data.
void SendDelete(HWND h, int index, const Item& it);
// Deletes one item; answers the count left or LB_ERR.
LRESULT Delete(HWND h, int index);
// Deletes every item.
void Reset(HWND h);
// The next item after start (wrapping) whose text begins with, or is, the string (item data for
// lists without strings); LB_ERR for none.
int Find(HWND h, int start, LPARAM lp, bool exact);
// Moves the selection (and the caret with it); true when it changed.
bool SetSelection(HWND h, int index, bool notify);

// ---- Layout and scrolling (listbox_layout.cpp) ---------------------------------------------

int HeightOf(HWND h, const ListBox& lb, int i);
int ClientHeight(HWND h);
// The largest top index that still leaves no empty space below the last item.
int MaxTop(HWND h, const ListBox& lb);
// Items wholly visible from `top` (at least one).
int PageCount(HWND h, const ListBox& lb, int top);
RECT ItemRect(HWND h, const ListBox& lb, int i);
// The item under a client point, -1 for none.
int ItemAt(HWND h, const ListBox& lb, POINT pt);
// The bar's rectangle in window coordinates: right of the client area, its outline on the
// window's border when there is one.
RECT BarRect(HWND h);
// Shows or hides the bar as the items need and keeps the top index and the bar in step.
void UpdateScroll(HWND h);
void SetTop(HWND h, int t);
// Scrolls so that item i is wholly visible; true when it scrolled.
bool EnsureVisible(HWND h, int i);
// WM_VSCROLL.
void VScroll(HWND h, WPARAM wp);
// A press on the bar (screen point), tracked until the button is released.
void TrackBar(HWND h, LPARAM screenPoint);

// ---- Drawing (listbox_draw.cpp) ------------------------------------------------------------

// Draws some items now, as (index, action) pairs.
void DrawNow(HWND h, const std::vector<std::pair<int, UINT>>& what);
// Draws the background and every visible item (WM_PAINT).
void PaintAll(HWND h, HDC dc);
void PaintBar(HWND h);
// Invalidates the client area unless redrawing is off.
void Invalidate(HWND h);

// ---- Keyboard and mouse (listbox_input.cpp) ------------------------------------------------

// WM_KEYDOWN: the arrows, pages, Home and End move the selection.
void KeyMove(HWND h, WPARAM vk);
// WM_CHAR: selects the next item whose text begins with the character.
void CharMove(HWND h, unsigned char ch);
// A press on an item selects it and starts a drag.
void PressItem(HWND h, POINT p);
// While dragging the selection follows the mouse, scrolling past the edges.
void DragTo(HWND h, ListBox& lb, POINT p);
// Ends a drag (release, cancel mode, loss of the focus).
void EndDrag(HWND h, ListBox& lb);
// A double click on an item selects it and reports LBN_DBLCLK.
void DoubleClickItem(HWND h, ListBox& lb, POINT p);

}  // namespace platform::controls::listbox

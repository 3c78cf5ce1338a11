// Menus: menu objects, the menu bar of a window, popup menus, the system menu, TrackPopupMenu
// and accelerator tables.
#pragma once

#include <cstdint>

#include "win/windef.h"
#include "win/winuser.h"

// Item flags (state and kind) and the ways of addressing an item.
#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_USECHECKBITMAPS 0x0200
#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_UNHILITE 0x0000
#define MF_HILITE 0x0080
#define MF_SYSMENU 0x2000
#define MF_HELP 0x4000
#define MF_MOUSESELECT 0x8000
#define MF_END 0x0080

// TrackPopupMenu flags.
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008

// WM_MENUCHAR answers (high word of the result).
#define MNC_IGNORE 0
#define MNC_CLOSE 1
#define MNC_EXECUTE 2
#define MNC_SELECT 3

// WM_ENTERIDLE sources (wParam).
#define MSGF_DIALOGBOX 0
#define MSGF_MENU 2

// Accelerator entry flags.
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// Message layouts of the menu messages, as on Windows 3.1 with handles widened to pointer size:
//   WM_INITMENU      wParam: the menu becoming active (the bar, the system menu or the tracked
//                    popup).
//   WM_INITMENUPOPUP wParam: the popup about to open; lParam: MAKELPARAM(its position in the
//                    parent menu, TRUE for the system menu).
//   WM_MENUSELECT    wParam: the id of the selected item, or the handle of the popup it opens;
//                    lParam: the item's MF_ flags in the low 16 bits and the menu holding the
//                    item in the bits above (MenuSelectLParam); 0xFFFF with no menu when the
//                    menu closes.
//   WM_MENUCHAR      wParam: MAKEWPARAM(character, MF_POPUP or MF_SYSMENU); lParam: the menu.
//   WM_ENTERIDLE     wParam: MSGF_MENU; lParam: the window that owns the menu.
//   WM_COMMAND       wParam: MAKEWPARAM(id, 0) from a menu, MAKEWPARAM(id, 1) from an
//                    accelerator; lParam: 0.
//   WM_SYSCOMMAND    wParam: the id of a system-menu item; lParam: the cursor position when
//                    the item was chosen with the mouse, else 0.
inline LPARAM MenuSelectLParam(UINT flags, HMENU menu) {
    return static_cast<LPARAM>((reinterpret_cast<std::uintptr_t>(menu) << 16) | (flags & 0xFFFF));
}
inline UINT MenuSelectFlags(LPARAM lParam) {
    return LOWORD(DWORD(lParam));
}
inline HMENU MenuSelectMenu(LPARAM lParam) {
    return reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(lParam) >> 16);
}

// Menu objects. Positions count from 0; an item addressed MF_BYCOMMAND is searched in the menu
// and its popups. idNewItem is the command id, or the popup's HMENU for MF_POPUP; newItem the
// text (code page 1251, "&x" marks the mnemonic, "\t" starts the right-aligned part), or the
// HBITMAP for MF_BITMAP.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and its popups.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// MF_BYPOSITION with a position past the end (or -1) appends.
BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// DeleteMenu destroys the popup of the item; RemoveMenu keeps it.
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// Previous state (MF_ENABLED, MF_GRAYED, MF_DISABLED / MF_CHECKED, MF_UNCHECKED), or -1 when
// the item does not exist.
UINT EnableMenuItem(HMENU menu, UINT idEnableItem, UINT enable);
DWORD CheckMenuItem(HMENU menu, UINT idCheckItem, UINT check);
BOOL HiliteMenuItem(HWND hwnd, HMENU menu, UINT idHiliteItem, UINT hilite);
// The item's MF_ flags; for a popup the low byte holds the flags and the high byte the number
// of its items. -1 when the item does not exist.
UINT GetMenuState(HMENU menu, UINT id, UINT flags);
// Copies at most maxCount - 1 bytes of the text and a NUL; returns the bytes copied (the
// text's length when buffer is null), 0 when the item does not exist.
int GetMenuString(HMENU menu, UINT idItem, LPSTR buffer, int maxCount, UINT flags);
// -1 for an invalid menu.
int GetMenuItemCount(HMENU menu);
// -1 for a popup item or a bad position, 0 for a separator.
UINT GetMenuItemID(HMENU menu, int pos);
HMENU GetSubMenu(HMENU menu, int pos);

// The menu bar of an overlapped or popup window (child windows have none).
HMENU GetMenu(HWND hwnd);
BOOL SetMenu(HWND hwnd, HMENU menu);
BOOL DrawMenuBar(HWND hwnd);

// The window's own copy of the system menu (made on first use; null for a window without
// WS_SYSMENU). revert TRUE drops the copy and returns null.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// Shows the popup at (x, y) in screen coordinates and tracks it until an item is chosen or the
// menu is dismissed; the choice is posted to hwnd (WM_SYSCOMMAND for a system menu, else
// WM_COMMAND). A click inside rect (screen coordinates, may be null) does not dismiss it.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND hwnd,
                    const RECT* rect);

// Accelerators: a matching key or character message becomes WM_COMMAND (or WM_SYSCOMMAND for
// an item of the system menu) sent to hwnd; items of hwnd's menu are first brought up to date
// with WM_INITMENU and WM_INITMENUPOPUP, and a disabled or grayed item sends nothing.
// Returns TRUE when the message matched an entry (it is then not to be dispatched).
int TranslateAccelerator(HWND hwnd, HACCEL accel, MSG* msg);

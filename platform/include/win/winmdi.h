// The multiple document interface: the MDICLIENT window class and its children, and the default
// procedures of MDI frames and children.
#pragma once

#include "win/windef.h"
#include "win/winuser.h"

// WM_MDITILE flags; WM_MDICASCADE takes MDITILE_SKIPDISABLED too.
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002

// Client style: children keep exactly the style they are created with.
#define MDIS_ALLCHILDSTYLES 0x0001

// Extended style of the windows that are MDI children.
#define WS_EX_MDICHILD 0x00000040L

// The lpCreateParams of an MDICLIENT window: the popup of the frame's menu that gets the window
// list, and the command id of the first child in it (the others follow).
struct CLIENTCREATESTRUCT {
    HMENU hWindowMenu;
    UINT idFirstChild;
};
using LPCLIENTCREATESTRUCT = CLIENTCREATESTRUCT*;

// lParam of WM_MDICREATE, and lpCreateParams of the child it creates.
struct MDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HINSTANCE hOwner;
    int x;
    int y;
    int cx;
    int cy;
    DWORD style;
    LPARAM lParam;
};
using LPMDICREATESTRUCT = MDICREATESTRUCT*;

// Message layouts (handles are pointer-sized, so the layouts are those of the 32-bit system):
//   WM_MDICREATE      lParam: MDICREATESTRUCT*; returns the new child.
//   WM_MDIDESTROY     wParam: the child.
//   WM_MDIACTIVATE    to the client: wParam the child to activate. To the children involved:
//                     wParam the child losing activation, lParam the one gaining it.
//   WM_MDIGETACTIVE   lParam: BOOL* that receives whether it is maximised (may be 0); returns
//                     the active child.
//   WM_MDIMAXIMIZE, WM_MDIRESTORE  wParam: the child.
//   WM_MDINEXT        wParam: the child to start from (0: the active one); lParam: 0 for the
//                     next child, non-zero for the previous one.
//   WM_MDICASCADE, WM_MDITILE  wParam: MDITILE_ flags; return TRUE when windows were arranged.
//   WM_MDIICONARRANGE no parameters.
//   WM_MDISETMENU     wParam: the new frame menu, lParam: the new window menu (0 keeps each);
//                     returns the previous frame menu. The frame's menu bar is redrawn.

// The frame's default procedure: hwndClient is its MDI client (may be null).
LRESULT DefFrameProc(HWND hwnd, HWND hwndClient, UINT msg, WPARAM wParam, LPARAM lParam);
// The default procedure of MDI children.
LRESULT DefMDIChildProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The keys of the children's system menus: Ctrl+F6 and Ctrl+Shift+F6 (next and previous
// child) and Ctrl+F4 (close the active child); TRUE when the message was used.
BOOL TranslateMDISysAccel(HWND hwndClient, MSG* msg);

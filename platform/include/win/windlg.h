// Dialogs and message boxes: dialog templates, dialog units, modal and modeless dialogs, the
// dialog manager's keyboard interface, dialog item helpers, MessageBox.
#pragma once

#include "win/winctrl.h"
#include "win/winuser.h"

using INT_PTR = std::intptr_t;
// Returns TRUE when it handled the message (FALSE lets the dialog manager do the default). For
// WM_CTLCOLOR, WM_COMPAREITEM, WM_VKEYTOITEM, WM_CHARTOITEM, WM_QUERYDRAGICON and WM_INITDIALOG
// the value is the answer itself; other answers go through DWL_MSGRESULT.
using DLGPROC = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

// Template styles.
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_CENTER 0x0800L

// Dialog messages.
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
#define DC_HASDEFID 0x534B

// WM_GETDLGCODE answers.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000

// Dialog window longs (pointer-sized values).
#define DWL_MSGRESULT 0
#define DWL_DLGPROC 8
#define DWL_USER 16
#define DLGWINDOWEXTRA 30

// WM_ENTERIDLE sources (wParam; lParam is the dialog or message box).
#define MSGF_DIALOGBOX 0
#define MSGF_MESSAGEBOX 1

// The dialog class of templates that name none.
#define WC_DIALOG MAKEINTRESOURCE(32770)

// Message boxes.
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_ICONHAND 0x0010
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_TASKMODAL 0x2000
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_NOFOCUS 0x8000
#define MB_TYPEMASK 0x000F
#define MB_ICONMASK 0x00F0
#define MB_DEFMASK 0x0F00
#define MB_MODEMASK 0x3000
#define MB_MISCMASK 0xC000

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// ---- Creation ------------------------------------------------------------------------------
// Modeless: the window, or null when the template is missing or malformed or a control cannot
// be created.
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam);
// A template in memory, in the resource form of dialogs.
HWND CreateDialogIndirect(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                          DLGPROC proc);
HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                               DLGPROC proc, LPARAM initParam);

// Modal: runs until EndDialog and answers its result; -1 when the dialog cannot be created.
INT_PTR DialogBox(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc);
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc,
                       LPARAM initParam);
INT_PTR DialogBoxIndirect(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                          DLGPROC proc);
INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const void* dialogTemplate, HWND parent,
                               DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);

// The window procedure of dialog classes: calls the dialog procedure, then does the default.
LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// ---- Keyboard interface ------------------------------------------------------------------
// Handles a message for the dialog or one of its controls (Tab, arrows, Enter, Esc,
// mnemonics) and dispatches it; FALSE when the message is for another window.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
// The next (or previous) WS_TABSTOP control after `control`, wrapping; the first one for null.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) control of the WS_GROUP group of `control`, wrapping inside it.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

// ---- Dialog units --------------------------------------------------------------------------
// The system font's base units: LOWORD horizontal, HIWORD vertical.
LONG GetDialogBaseUnits();
// Dialog units to pixels with the dialog's font.
BOOL MapDialogRect(HWND dialog, RECT* rc);

// ---- Items ---------------------------------------------------------------------------------
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// 0 with *translated FALSE when the text is not a number in range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks the other buttons with ids from first to last.
BOOL CheckRadioButton(HWND dialog, int first, int last, int check);

// ---- Message boxes ------------------------------------------------------------------------
// Modal over its owner (disabled meanwhile); a null caption reads "Error". Answers the id of
// the button chosen. On the headless screen a scripted answer replaces the user (see
// platform/msgbox_script.h); without one the default button answers.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Modules and resources: LoadLibrary and friends, FindResource, LoadString, LoadBitmap,
// LoadIcon, LoadCursor, LoadAccelerators, LoadMenu.
#pragma once

#include "win/windef.h"

// Resource types.
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_FONTDIR MAKEINTRESOURCE(7)
#define RT_FONT MAKEINTRESOURCE(8)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)
#define RT_RCDATA MAKEINTRESOURCE(10)
#define RT_GROUP_CURSOR MAKEINTRESOURCE(12)
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

// Standard icons and cursors (with a null instance).
#ifndef IDI_APPLICATION
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#endif
#ifndef IDC_ARROW
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#endif

// Modules. Every loaded module (the program included) has an instance handle; LoadLibrary
// returns a value below 32 on failure (2: file not found, 11: not a loadable module).
HINSTANCE LoadLibrary(LPCSTR path);
BOOL FreeLibrary(HINSTANCE module);
FARPROC GetProcAddress(HINSTANCE module, LPCSTR name);
HMODULE GetModuleHandle(LPCSTR name);  // null: the program
int GetModuleFileName(HINSTANCE module, LPSTR buffer, int size);

// Resources. Names and types are MAKEINTRESOURCE ids, "#123" strings or names (compared
// without case).
HRSRC FindResource(HINSTANCE module, LPCSTR name, LPCSTR type);
DWORD SizeofResource(HINSTANCE module, HRSRC res);
HGLOBAL LoadResource(HINSTANCE module, HRSRC res);
void* LockResource(HGLOBAL res);
BOOL FreeResource(HGLOBAL res);

// Copies at most size - 1 bytes of the string and a NUL; returns the bytes copied, 0 when the
// string does not exist.
int LoadString(HINSTANCE module, UINT id, LPSTR buffer, int size);
HBITMAP LoadBitmap(HINSTANCE module, LPCSTR name);
HICON LoadIcon(HINSTANCE module, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE module, LPCSTR name);
HACCEL LoadAccelerators(HINSTANCE module, LPCSTR name);
HMENU LoadMenu(HINSTANCE module, LPCSTR name);
HMENU LoadMenuIndirect(const void* menuTemplate);

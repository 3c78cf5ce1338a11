// Kernel services: time and profiles.
#pragma once

#include "win/windef.h"

// Milliseconds since the process started (or the test clock); wraps around.
DWORD GetTickCount();
DWORD GetCurrentTime();

// Profiles (initialization files). Section and key names are case-insensitive; blanks around
// keys and values are ignored. Files are bytes (code page 1251). A bare file name is relative to
// the current directory; paths may use '\' and are matched case-insensitively.
//
// The integer readers parse optional blanks, an optional '-' and decimal digits up to the first
// non-digit, and return the 16-bit result as an unsigned value: "-1" reads as 65535, "70000" as
// 4464, "abc" as 0. A missing key gives the default, truncated to 16 bits in the same way.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// A null section lists all section names, a null key all keys of the section: each name ends
// with a NUL, and the list with an extra NUL. Copies at most size - 1 characters and a NUL and
// returns the number of characters copied without the final NUL (size - 2 for a list that does
// not fit). A value in double quotes loses its quotes.
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size,
                            LPCSTR fileName);
// A null value deletes the key, a null key the whole section. Everything else in the file is
// kept as it was. The file is replaced atomically; FALSE on failure (the old file stays).
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);

// The system profile (WIN.INI): $LAB_WIN_INI, else $XDG_CONFIG_HOME/labdesk/WIN.INI, else
// ~/.config/labdesk/WIN.INI. Its directory is created on the first write.
UINT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
int GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size);
BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// Starts a program. Only the two Windows programs the system starts are known: "calc.exe" and
// "notepad.exe" (any case, with or without a directory and ".exe"), each mapped to a host program
// ($LAB_CALC / $LAB_NOTEPAD, else the key "calc.exe" / "notepad.exe" of the system profile's
// section [programs], else the first installed of a list of usual desktop programs). The host
// command is split into words and started without a shell. Returns a value above 31 when the
// program was started, 2 when no host program is available, 5 for any other program.
UINT WinExec(LPCSTR cmdLine, UINT cmdShow);

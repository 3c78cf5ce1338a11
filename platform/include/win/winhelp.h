// WinHelp: the help viewer of the platform. Help files are text files of topics in the format
// described in docs/helpfile.md.
#pragma once

#include "win/windef.h"
#include "win/winuser.h"

#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_INDEX 0x0003
#define HELP_CONTENTS 0x0003
#define HELP_HELPONHELP 0x0004
#define HELP_SETINDEX 0x0005
#define HELP_SETCONTENTS 0x0005
#define HELP_CONTEXTPOPUP 0x0008
#define HELP_FORCEFILE 0x0009
#define HELP_KEY 0x0101
#define HELP_COMMAND 0x0102
#define HELP_PARTIALKEY 0x0105
#define HELP_MULTIKEY 0x0201
#define HELP_SETWINPOS 0x0203

// HELP_CONTENTS shows the contents topic of the file, HELP_CONTEXT the topic whose context
// number is data, HELP_HELPONHELP the platform's own help on using help, HELP_QUIT closes the
// help window. A relative file name is looked for as given, then in the directory of the
// module of hwnd's window and in the program's directory. A file or topic that cannot be shown
// is named in the help window instead. FALSE for the commands not listed here.
BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, ULONG_PTR data);

// Command, resource and string ids of the manager program.
#pragma once

// Commands of the main menu and the control bar (the run commands 2001-2012 are the
// simulation manager's, see simcontrol/commands.h; the window commands are the framework's).
#define CM_EXIT 24310
#define CM_NAVIGATOR 1002
#define CM_HELPCONTENTS 1020
#define CM_HELPUSING 1021
#define CM_ABOUTSIMULATION 1022
#define CM_ABOUT 1023
#define CM_CALCULATOR 1024
#define CM_NOTEPAD 1025

// Commands of the decorated frames' bars.
#define CM_NODESOUND 1003
#define CM_NODEEXPLANATION 1004
#define CM_NODEPROBLEM 1005

// Hints of the popups (one below the id of their first item).
#define IDS_HINT_FILE 24309
#define IDS_HINT_SETTINGS 1001
#define IDS_HINT_HELP 1019

// Menu, icons, dialogs and the splash picture.
#define IDM_MAIN 100
#define IDI_MAIN 100
#define IDI_NAVIGATOR 101
#define IDD_ABOUT 100
#define IDD_SPLASH 101
#define IDB_SPLASH 10000

// Strings of the program.
#define IDS_APPNAME 1030
#define IDS_NAVIGATOR 1031
#define IDS_ABOUTSIMULATION 1032
#define IDS_DATALIST 1033
#define IDS_TREEFILE 1034
#define IDS_HELPFILE 1035
#define IDS_PROFILESECTION 1036

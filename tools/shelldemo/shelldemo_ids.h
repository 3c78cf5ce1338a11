// Resource and command ids of the shell demo. A popup's hint is the string one below the id of
// its first item.
#pragma once

#define IDM_SHELL 100
#define IDS_FILEMENU 200
#define CM_NEWCHILD 201
#define CM_CALCULATOR 202
#define IDS_HELPMENU 210
#define CM_HELPCONTENTS 211
#define CM_HELPUSING 212
#define CM_EXIT 24310
#define IDS_WINDOWMENU 24360
#define CM_CASCADECHILDREN 24361
#define CM_TILECHILDREN 24362
#define CM_TILECHILDRENHORIZ 24363
#define CM_ARRANGEICONS 24364
#define CM_CLOSECHILDREN 24365

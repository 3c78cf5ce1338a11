// Resource ids of the host support library (also read by its resource script).
#ifndef HOSTLINK_RESOURCE_IDS_H
#define HOSTLINK_RESOURCE_IDS_H

// Custom resource types of the simulation modules.
#define RT_SIMID 2000
#define RT_COPYRIGHT 2001
#define RT_RECT 2002
#define RT_POINT 2003
#define RT_SIZE 2004
#define RT_COLOR 2005
#define RT_INT 2006
#define RT_FLOAT 2007
#define RT_NAME 2008
// Frame animations: int16 type (0 opaque, 1 transparent), two int16 not read, int16 frames.
#define RT_ANIMATION 2100

// Cursors: ready and busy over drag-and-drop regions, ready and busy over point-and-click
// regions.
#define IDC_DRAGREADY 26000
#define IDC_DRAGBUSY 26001
#define IDC_POINTREADY 26002
#define IDC_POINTBUSY 26003

// First colour of each colour set (20 ids apart).
#define IDCOLOR_SET0 26100
#define IDCOLOR_SET1 26120
#define IDCOLOR_SET2 26140

// Panel switching of the simulation windows.
#define IDA_POPUPS 26200
#define IDS_NEXTPOPUP 26200
#define IDS_PREVPOPUP 26201
#define IDS_RESETPOPUPS 26202
#define IDS_POPUPNAME 26210

#define CM_NEXTFRAME 496
#define CM_PREVFRAME 752
#define CM_RESETPOPUPS 1008

#endif

// The module that holds the shared cursors: IDC_DRAGREADY and IDC_DRAGBUSY (open and gripping
// hand, over drag-and-drop regions), IDC_POINTREADY and IDC_POINTBUSY (pointing and pressing
// hand, over point-and-click regions).
#pragma once

#include "hostlink/resource_ids.h"

class TModule;

// The host support library's own module.
TModule* GetCursorsModule();

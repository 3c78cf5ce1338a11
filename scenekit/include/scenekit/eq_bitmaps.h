// Bitmap ids of the library's slider thumbs and arrow buttons (resources of scenekit itself).
#pragma once

enum : int {
    IDB_THUMB_ENABLED = 27000,  // 7 x 12
    IDB_THUMB_FOCUSED = 27001,
    IDB_THUMB_DISABLED = 27002,
    IDB_THUMB_MASK = 27003,  // monochrome, set bits transparent
    IDB_DEC_UP = 27010,      // 14 x 12; +1 pressed, +2 disabled
    IDB_INC_UP = 27020,      // 14 x 12; +1 pressed, +2 disabled
};

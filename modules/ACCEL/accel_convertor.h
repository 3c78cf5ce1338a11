// TAccelConvertor: keeps a dragged handle of the scene on its line, within range pixels of the
// scene's centre.
#pragma once

#include <cstdint>

#include "scenekit/mouse_rgn.h"

class TObjWindow;

class TAccelConvertor : public TMouseOperatingRgn::TPointConvertor {
  public:
    TAccelConvertor(TObjWindow* window, int lineY, int range);

    // (p.x clamped to [trunc(W / 2.0 - range), trunc(W / 2.0 + range)], lineY), W the window's
    // width.
    TPoint GetNearestPoint(const TPoint& p) const override;

    TObjWindow* window;
    std::int16_t lineY;
    std::int16_t range;
};

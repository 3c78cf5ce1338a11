// TWWControlBar: the borderless button bar at the top of a decorated frame.
#pragma once

#include <cstdint>

#include "owl/controlb.h"

class TWWControlBar : public TControlBar {
  public:
    TWWControlBar(TWindow* parent, const TRect& rect);

    std::int16_t height = 0;  // the desired height once the buttons are in
};

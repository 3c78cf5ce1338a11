// TMColour: the colours of the quantities of mechanics drawings.
#pragma once

#include "owl/color.h"

struct TMColour {
    static const TColor Position;      // green
    static const TColor Velocity;      // red
    static const TColor Acceleration;  // blue
    static const TColor Force;         // yellow
};

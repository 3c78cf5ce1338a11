#include "scenekit_mech/mcolour.h"

const TColor TMColour::Position(0, 255, 0);
const TColor TMColour::Velocity(255, 0, 0);
const TColor TMColour::Acceleration(0, 0, 255);
const TColor TMColour::Force(255, 255, 0);

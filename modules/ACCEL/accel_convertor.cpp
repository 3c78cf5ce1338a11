#include "accel_convertor.h"

#include <algorithm>
#include <cmath>

#include "scenekit/obj_window.h"

TAccelConvertor::TAccelConvertor(TObjWindow* window, int lineY, int range)
    : window(window), lineY(std::int16_t(lineY)), range(std::int16_t(range)) {}

TPoint TAccelConvertor::GetNearestPoint(const TPoint& p) const {
    const double centre = window->Width() / 2.0;
    const int low = int(std::trunc(centre - range));
    const int high = int(std::trunc(centre + range));
    return TPoint(std::clamp(int(p.x), low, high), lineY);
}

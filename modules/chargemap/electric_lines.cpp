#include "electric_lines.h"

#include "probe_field.h"

TElectricLines::TElectricLines(TElectricControl* view, int id, TColor colour)
    : TChargeLines(view, id, colour) {
    // The straight lines of a lone charge reach the corners of the view.
    field.reach = PointDistance(TPoint(0, 0), refPoint);
}

// The force lines of one or two point charges, traced in pixel steps. Coordinates are pixels
// relative to the middle of the view, x right, y down; charge 1 sits at (-halfDistance, 0),
// charge 2 at (+halfDistance, 0). Every line is traced above the axis and drawn together with
// its mirror image below it.
#pragma once

#include "owl/geometry.h"

class TLinePainter;

struct TForceLineField {
    int oneCharge = 0;
    double q1 = 0, q2 = 0;
    double step1 = 0, start1 = 0;
    double step2 = 0, start2 = 0;
    // Length of the straight lines of a lone charge.
    double reach = 0;
    double halfDistance = 0;
    // A traced line ends when it leaves this rectangle.
    TRect bounds;

    // Six lines per microcoulomb over the full circle; a charge of 0 has none.
    void SetQ1(double q);
    void SetQ2(double q);
};

// What one drawing traced: the lines of each charge (each with its mirror counts once) and
// those of them that ended on the other charge.
struct TForceLineCount {
    int lines1 = 0, lines2 = 0;
    int reached1 = 0, reached2 = 0;
};

// The most steps of one traced line; a line that neither ends on a charge nor leaves the bounds
// stops there.
inline constexpr int maxForceLineSteps = 20000;

TForceLineCount TraceForceLines(const TForceLineField& field, TLinePainter& painter);

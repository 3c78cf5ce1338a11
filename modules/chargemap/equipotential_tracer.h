// The equipotential lines of one or two point charges. Coordinates are pixels relative to the
// middle of the view, x right, y down; charge 1 sits at (-h, 0), charge 2 at (+h, 0) with h the
// half distance truncated. A lone charge gets circles; two charges get lines that follow a level
// of the potential on the pixel grid from an axis point, drawn with their mirror image.
#pragma once

#include <vector>

#include "owl/geometry.h"

class TLinePainter;

struct TEquipotentialField {
    int oneCharge = 0;
    double q1 = 0, q2 = 0;
    double halfDistance = 0;
    TRect bounds;

    void SetQ1(double q) { q1 = q; }
    void SetQ2(double q) { q2 = q; }
};

// What one drawing did: the radii of the circles and the levels of the traced lines.
struct TEquipotentialCount {
    std::vector<double> radii;
    std::vector<double> levels;
};

// The most steps of one traced line.
inline constexpr int maxEquipotentialSteps = 20000;

// The potential (in charge units per pixel) at an integer point.
double Potential(const TEquipotentialField& field, const TPoint& p);

TEquipotentialCount TraceEquipotentials(const TEquipotentialField& field, TLinePainter& painter);

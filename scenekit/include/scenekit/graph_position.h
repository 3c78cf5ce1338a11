// TGraphPosition: a point of a graph in physical units: the argument (abscissa, or the angle in
// radians of a polar graph) and the value (ordinate, or radius).
#pragma once

struct TGraphPosition {
    double arg = 0;
    double val = 0;

    friend constexpr bool operator==(const TGraphPosition&, const TGraphPosition&) = default;
};

// TProbeArea: where the probe may stand: inside the allowed rectangle (left and top inclusive)
// and more than 5 pixels from each charge shown (the second only with two charges).
#pragma once

#include "owl/geometry.h"

struct TProbeArea {
    TRect allowed;
    TPoint charge1, charge2;
    int oneCharge = 0;

    bool Allows(const TPoint& p) const;
    // p when allowed, else last when allowed, else the allowed point nearest to p (last when
    // there is none at all).
    TPoint Nearest(const TPoint& p, const TPoint& last) const;
};

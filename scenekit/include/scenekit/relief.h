// DrawRelief: the three-dimensional frames of the library (raised and sunken panels, etched
// frames, sunken value fields, button faces), in fixed grey levels.
#pragma once

#include "owl/geometry.h"

class TDC;

enum TReliefStyle {
    rsOutline = 0,       // black outline
    rsRaised = 1,        // white upper-left, dark grey lower-right
    rsSunken = 2,        // dark grey upper-left, white lower-right
    rsField = 3,         // sunken twice, filled with TColour::bkg
    rsEtchedRaised = 4,  // white outline over a dark grey one moved by (1, 1)
    rsEtchedSunken = 5,  // dark grey outline over a white one moved by (1, 1)
    rsRaised2 = 6,       // raised, two pixels wide
    rsPressed = 7,       // dark grey upper-left edge only
};

// With fill non-zero the rectangle is first filled with TColour::bkg (rsField) or
// TColour::host (every other value); then the strokes of the style are drawn with pens made for
// the call, and the DC's pen is put back. A value outside 0..7 draws no frame.
void DrawRelief(TDC& dc, const TRect& rect, TReliefStyle style, int fill);

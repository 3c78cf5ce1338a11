// TSpectrum: the colour in which the laboratory draws light of a wavelength, interpolated
// linearly in a table from 360 to 820 nm (black outside it), and strips of the spectrum from
// minWL to maxWL, the range the wavelength control offers.
#pragma once

#include <cstdint>

#include "owl/color.h"
#include "win/windef.h"

class TDC;
class TRect;

class TSpectrum {
  public:
    struct TMainColor {
        COLORREF color;
        std::int16_t waveLength;  // nm
    };

    static const TMainColor mcData[];
    static const std::int16_t nMainColors;
    static const std::int16_t minWL;
    static const std::int16_t maxWL;

    static TColor ColorFromWave(int nm);
    // The wavelength shown by column (or row) d of a strip n pixels long: minWL at 0, maxWL at
    // n - 1, truncated to whole nanometres; minWL for a strip of one pixel.
    static int WaveOfStrip(int d, int n);
    // The strip from minWL to maxWL left to right (direction not 0) or right to left; nothing
    // for an empty rectangle.
    static void DrawHorz(TDC& dc, const TRect& r, int direction);
    // The same top to bottom (direction not 0) or bottom to top.
    static void DrawVert(TDC& dc, const TRect& r, int direction);
};

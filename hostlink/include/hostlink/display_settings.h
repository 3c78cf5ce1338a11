// Display settings read from DEFAULT.INI by the first TEnvironment.
#pragma once

#include <cstdint>

class TButtonStyle {
  public:
    static std::int16_t style;            // bitmap set of the buttons: 0 or 1
    static std::int16_t enableCBBitmaps;  // whether command buttons show bitmaps: 0 or 1
    // 2 the font file's button faces, 1 bold Arial, anything else normal Arial.
    static std::int16_t buttonFont;

    static int GetStyle() { return style; }
    static int GetEnableCBBitmaps() { return enableCBBitmaps; }
    static int GetButtonFont() { return buttonFont; }
};

class TBarChartStyle {
  public:
    static std::int16_t style;  // 0 or 1

    static int GetStyle() { return style; }
};

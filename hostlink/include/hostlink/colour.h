// The program-wide colours, loaded from one of the library's colour sets by the first
// TEnvironment.
#pragma once

#include <cstdint>

#include "owl/color.h"

class TColour {
  public:
    // 0 light set, 1 dark set, 2 a copy of the dark set that no setting selects.
    using TCustomColorsSet = std::int16_t;

    static TCustomColorsSet customColorsSet;

    // All 0 until a set is chosen.
    static TColor bkg;  // background
    static TColor bkGray;
    static TColor frGray;
    static TColor frg;  // foreground
    static TColor blue;
    static TColor green;
    static TColor yellow;
    static TColor red;  // always RGB(255, 0, 0)
    static TColor enabledBtn;
    static TColor disabledBtn;
    static TColor disabledBox;
    static TColor hidden;
    static TColor host;  // face of the host windows

    // Loads the twelve colours of the set from the library's resources (a set outside 0..2
    // is taken as 0) and records the set.
    static void SetCustomColorsSet(TCustomColorsSet set);
};

// Index of a colour of the chosen set; 7 and every value without a colour give TColour::host.
using TCustomColor = int;

TColor GetCustomColor(TCustomColor which);

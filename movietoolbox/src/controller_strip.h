// The controller strip: a play/pause button and a position bar with a thumb, drawn like the
// system's own controls (grey face, white and dark grey relief), and where a point falls on it.
#pragma once

#include "win/windows.h"

namespace movietoolbox {

struct StripLayout {
    RECT strip{};   // the whole strip
    RECT button{};  // the play/pause button at its left
    int trackLeft = 0;
    int trackRight = 0;  // the position bar's track, exclusive

    explicit StripLayout(const RECT& stripRect);
    // The position (0 to 1) a point of the bar stands for, clamped to the track.
    double FractionAt(int x) const;
    int ThumbX(double fraction) const;
    bool InButton(POINT p) const;
    bool InBar(POINT p) const;
};

// Draws the strip; `playing` chooses the pause glyph, `fraction` places the thumb.
void DrawStrip(HDC dc, const StripLayout& layout, bool playing, double fraction);

}  // namespace movietoolbox

// The lines of the value boxes: where a line of markup text goes by its alignment character.
#pragma once

#include <string>

class TDC;
class TOutputBox;

namespace valuebox {

// Draws text in the box on the line centred at y: 'L' from 7 pixels off the left edge, 'C'
// centred, 'R' ending 7 pixels off the right edge (either case); any other character draws
// nothing. A greyed box draws it uniformly in TColour::disabledBox.
void DrawBoxLine(TDC& dc, const TOutputBox& box, const char* text, char alignment, int y);

// The line height of a box of the given height with lineCount lines (lineCount > 0), and the
// centre of the first line.
inline int LineHeight(int height, int lineCount) {
    return (height - 4) / lineCount;
}
inline int FirstLineY(int lineHeight) {
    return lineHeight / 2 + 2;
}

}  // namespace valuebox

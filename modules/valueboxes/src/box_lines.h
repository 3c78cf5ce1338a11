// The lines of the value boxes: where a line of markup text goes by its alignment character.
#pragma once

#include <cstddef>
#include <string>

#include "owl/color.h"
#include "owl/dc.h"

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

// Draws the lines of a box of lineCount lines from the top, in colour: line i is lineText(i)
// (a C string) with alignments[i]. A box without lines draws nothing.
template <class LineText>
void DrawBoxLines(TDC& dc, const TOutputBox& box, int height, int lineCount,
                  const std::string& alignments, TColor colour, LineText lineText) {
    if (lineCount <= 0) {
        return;
    }
    const int h = LineHeight(height, lineCount);
    int y = FirstLineY(h);
    dc.SetTextColor(colour);
    for (std::size_t i = 0; i < std::size_t(lineCount); ++i) {
        DrawBoxLine(dc, box, lineText(i), alignments[i], y);
        y += h;
    }
}

}  // namespace valuebox

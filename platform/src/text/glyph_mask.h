// The monochrome ink of one glyph while it is made: rendered from a hinted outline with strokes
// kept apart, emboldened without closing counters, and fitted into its character cell.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>
#include <vector>

#include "text/realized_font.h"

namespace platform::text {

// width x height pixels; the top-left pixel lies `left` columns right of the pen and `top` rows
// above the baseline.
struct GlyphMask {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<unsigned char> ink;

    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               ink[std::size_t(y) * std::size_t(width) + std::size_t(x)] != 0;
    }
    void Set(int x, int y, bool on) {
        ink[std::size_t(y) * std::size_t(width) + std::size_t(x)] = on ? 1 : 0;
    }
};

// The glyph loaded in the slot (an outline or a bitmap) as a mask. Outlines are rendered
// monochrome; where two strokes of the outline come closer than a pixel and the monochrome
// rendering joins them, the pixel between them (a dip of the grey coverage along the row) is
// left clear, unless that would open or close a counter or break a piece of ink apart.
GlyphMask RenderMask(FT_GlyphSlot slot);

// Drops the blank rows and columns around the ink (an empty glyph becomes an empty mask).
void TrimMask(GlyphMask& m);

// The number of runs of ink over all rows: how many strokes the rows cross.
int CountRuns(const GlyphMask& m);

// The separate pieces of ink, 8-connected.
int CountPieces(const GlyphMask& m);

// Bold made from a regular rendering: every run of ink grows by one pixel to the right, except
// where that would close a one-pixel gap to the next stroke. The mask grows by one column.
void EmboldenMask(GlyphMask& m);

// Moves and, where it must, trims the ink into the cell [0, advance) x [-ascent, descent):
// a glyph that sticks out on one side moves to the other while it has room there; an accent
// above the cell closes up on its letter (blank rows between them, then repeated rows of the
// accent itself, are dropped); what still lies outside is cut off.
void FitMaskInCell(GlyphMask& m, int advance, int ascent, int descent);

// Appends the runs of the mask to the font and sets the glyph's run range and ink bounds.
void AddMaskRuns(const GlyphMask& m, RealizedFont& f, Glyph& g);

}  // namespace platform::text

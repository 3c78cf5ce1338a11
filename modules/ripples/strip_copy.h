// How a window of a periodic strip is copied to the screen: destination column x shows strip
// column (n - b + x - x0) mod n, b being the distance the wave has travelled and x0 the column
// where the medium begins. The window is filled in pieces, each at most as long as the strip
// has columns left from where the piece starts, so that no piece reads outside the strip.
#pragma once

#include <vector>

struct TStripPiece {
    int dst;    // first destination column
    int src;    // first strip column
    int width;  // columns
};

// The pieces that fill destination columns [left, right) in order; none for an empty window or
// an empty strip.
std::vector<TStripPiece> StripPieces(int left, int right, int x0, int b, int n);

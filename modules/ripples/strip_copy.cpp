#include "strip_copy.h"

#include <algorithm>

std::vector<TStripPiece> StripPieces(int left, int right, int x0, int b, int n) {
    std::vector<TStripPiece> pieces;
    if (n <= 0) {
        return pieces;
    }
    for (int x = left; x < right;) {
        const int src = ((n - b + x - x0) % n + n) % n;
        const int width = std::min(right - x, n - src);
        pieces.push_back({x, src, width});
        x += width;
    }
    return pieces;
}

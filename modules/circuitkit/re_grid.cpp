#include "re_grid.h"

#include <cmath>

int TReGrid::NodeIndex(int i, int j) const {
    return ((j / 2) * (columns + 1)) / 2 + i / 2;
}

int TReGrid::EdgeIndex(int i, int j) const {
    const int w = columns;
    const int c = Nodes();
    if (IsHorizontal(j)) {
        return c - 1 + (j * w) / 2 + (i + 1) / 2;
    }
    return c + ((w + 1) * (j - 1)) / 4 + ((w - 1) * (j + 1)) / 4 + i / 2;
}

TPoint TReGrid::FirstNode(int i, int j) const {
    return IsHorizontal(j) ? TPoint(i - 1, j) : TPoint(i, j - 1);
}

TPoint TReGrid::SecondNode(int i, int j) const {
    return IsHorizontal(j) ? TPoint(i + 1, j) : TPoint(i, j + 1);
}

std::optional<TPoint> TReGrid::EdgeAt(const TPoint& p) const {
    const double i = std::floor((p.x - originX) / double(pitch) + 0.5);
    const double j = std::floor((p.y - originY) / double(pitch) + 0.5);
    if (!(i >= 0 && i < columns && j >= 0 && j < rows)) {
        return std::nullopt;
    }
    const int ci = int(i);
    const int cj = int(j);
    if (!IsEdge(ci, cj)) {
        return std::nullopt;
    }
    return TPoint(ci, cj);
}

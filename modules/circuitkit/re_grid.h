// TReGrid: the cells of the circuit grid and their numbering. Cell (i, j) is a node when i and
// j are both even, an edge when i + j is odd (horizontal with j even, vertical with j odd) and
// unused when both are odd. Every node has a potential and every edge a current among the
// unknowns of the circuit's equation system: the potentials first, then the currents row by row.
#pragma once

#include <optional>

#include "owl/geometry.h"

struct TReGrid {
    // Pixels between neighbouring cells, and the centre of cell (0, 0) in the grid window.
    static constexpr int pitch = 26;
    static constexpr int originX = 37;
    static constexpr int originY = 28;

    int columns = 13;
    int rows = 7;

    int Cells() const { return columns * rows; }
    int Nodes() const { return ((columns + 1) / 2) * ((rows + 1) / 2); }
    // The potentials and the currents: (w + 3·w·h + h − 1) / 4.
    int Unknowns() const { return (columns + 3 * columns * rows + rows - 1) / 4; }

    bool Contains(int i, int j) const { return i >= 0 && i < columns && j >= 0 && j < rows; }
    static bool IsNode(int i, int j) { return i % 2 == 0 && j % 2 == 0; }
    static bool IsEdge(int i, int j) { return (i + j) % 2 != 0; }
    static bool IsHorizontal(int j) { return j % 2 == 0; }

    // The index of cell (i, j) in the cell array.
    int CellIndex(int i, int j) const { return i + columns * j; }
    // The unknown of a node's potential, 0 .. Nodes() - 1.
    int NodeIndex(int i, int j) const;
    // The unknown of an edge's current, Nodes() .. Unknowns() - 1.
    int EdgeIndex(int i, int j) const;

    // The nodes at the ends of an edge: the left or upper one, and the right or lower one.
    TPoint FirstNode(int i, int j) const;
    TPoint SecondNode(int i, int j) const;

    // The centre of cell (i, j) in the grid window.
    static TPoint Centre(int i, int j) { return TPoint(originX + pitch * i, originY + pitch * j); }
    // The edge nearest to a point of the grid window (half-way rounds up), or nothing when the
    // nearest cell is a node, an unused cell or outside the grid.
    std::optional<TPoint> EdgeAt(const TPoint& p) const;
};

// Where cascading, tiling and arranging icons put the children of an MDI client.
#pragma once

#include <vector>

#include "win/windows.h"

namespace platform::mdi {

// n windows cascaded in the area, each a step below and right of the one before; the slots
// start again at the top-left when the next one would leave less than half the area.
std::vector<RECT> CascadeLayout(const RECT& area, int n, int step);

// n windows tiled in the area. Vertical: side by side in columns (floor(sqrt(n)) rows at
// most, the later columns holding one more when n does not divide); horizontal: one above the
// other in rows, likewise transposed. Cells are filled column by column (vertical) or row by
// row (horizontal).
std::vector<RECT> TileLayout(const RECT& area, int n, bool horizontal);

// The place of icon number i at the bottom of a client area of the given size: rows of icon
// spacing cells from the left, filling upwards.
RECT IconSlot(int clientWidth, int clientHeight, int i);
// The height the rows of n icons take at the bottom of the area (0 for none).
int IconRowsHeight(int clientWidth, int n);

}  // namespace platform::mdi

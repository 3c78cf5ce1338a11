// The arithmetic of cascading, tiling and arranging icons.
#include "mdi/mdi_layout.h"

#include <algorithm>
#include <cmath>

namespace platform::mdi {

// Works out the rectangles for cascaded, tiled and iconic children as plain arithmetic; it moves
// no window, and the caller applies the results by index. A cascade gives its windows one common
// size, chosen so that the last slot ends at the area's far edges: 600 by 400 with step 20 and
// plenty of windows gives 11 slots of 400 by 200. Icon places and the height of the icon rows
// share one count of icons per row, so the two agree.
std::vector<RECT> CascadeLayout(const RECT& area, int n, int step) {
    std::vector<RECT> out;
    int w = area.right - area.left, h = area.bottom - area.top;
    if (n <= 0 || w <= 0 || h <= 0) {
        return out;
    }
    step = std::max(step, 1);
    int slots = std::max(1, std::min(n, (std::min(w, h) / 2) / step + 1));
    int cw = std::max(w - step * (slots - 1), 1), ch = std::max(h - step * (slots - 1), 1);
    for (int i = 0; i < n; ++i) {
        int off = (i % slots) * step;
        out.push_back(
            RECT{area.left + off, area.top + off, area.left + off + cw, area.top + off + ch});
    }
    return out;
}

std::vector<RECT> TileLayout(const RECT& area, int n, bool horizontal) {
    std::vector<RECT> out;
    int w = area.right - area.left, h = area.bottom - area.top;
    if (n <= 0) {
        return out;
    }
    // For n = 5, minor is 2 and major 3, so base is 1 and extra 2: the columns hold 1, 2 and 2
    // windows. As major never exceeds n, no column is empty and count is never zero.
    int minor = std::max(1, int(std::floor(std::sqrt(double(n)))));
    int major = (n + minor - 1) / minor;  // columns (vertical) or rows (horizontal)
    int base = n / major, extra = n % major;
    for (int k = 0; k < major; ++k) {
        int count = base + (k >= major - extra ? 1 : 0);
        for (int j = 0; j < count; ++j) {
            RECT r;
            if (!horizontal) {
                // Multiplying before dividing makes neighbours share an edge, so rounding leaves
                // no gaps: a width of 100 in three columns is cut at 0, 33, 66 and 100.
                r.left = area.left + k * w / major;
                r.right = area.left + (k + 1) * w / major;
                r.top = area.top + j * h / count;
                r.bottom = area.top + (j + 1) * h / count;
            } else {
                r.top = area.top + k * h / major;
                r.bottom = area.top + (k + 1) * h / major;
                r.left = area.left + j * w / count;
                r.right = area.left + (j + 1) * w / count;
            }
            out.push_back(r);
        }
    }
    return out;
}

namespace {
int PerRow(int clientWidth) {
    // At least one, because IconSlot and IconRowsHeight divide by this even when the client is
    // narrower than a cell.
    return std::max(1, clientWidth / GetSystemMetrics(SM_CXICONSPACING));
}
}  // namespace

RECT IconSlot(int clientWidth, int clientHeight, int i) {
    int sx = GetSystemMetrics(SM_CXICONSPACING), sy = GetSystemMetrics(SM_CYICONSPACING);
    int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    int perRow = PerRow(clientWidth);
    int row = i / perRow, col = i % perRow;
    int x = col * sx + (sx - cx) / 2;
    int y = clientHeight - cy - (sy - cy) / 2 - row * sy;
    return RECT{x, y, x + cx, y + cy};
}

int IconRowsHeight(int clientWidth, int n) {
    if (n <= 0) {
        return 0;
    }
    int perRow = PerRow(clientWidth);
    return ((n + perRow - 1) / perRow) * GetSystemMetrics(SM_CYICONSPACING);
}

}  // namespace platform::mdi

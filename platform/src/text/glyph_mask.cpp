// Glyph masks: monochrome rendering with strokes kept apart, safe emboldening, cell fitting.
#include "text/glyph_mask.h"

#include FT_GLYPH_H

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform::text {

namespace {

// How far (of 255) the grey coverage must dip below the strokes on both sides for a pixel to be
// kept clear between them.
constexpr int kValleyDepth = 32;

// Strokes merge and thin parts drop out only where a glyph has a few pixels to its strokes; above
// this size the plain rendering is kept (the searches below try every pixel of the glyph).
constexpr int kMendedGlyphSize = 48;

struct GlyphHolder {
    FT_Glyph glyph = nullptr;
    ~GlyphHolder() {
        if (glyph)
            FT_Done_Glyph(glyph);
    }
};

bool BitmapPixel(const FT_Bitmap& bm, int x, int y) {
    int pitch = bm.pitch < 0 ? -bm.pitch : bm.pitch;
    const unsigned char* row =
        bm.buffer + std::size_t(bm.pitch < 0 ? int(bm.rows) - 1 - y : y) * std::size_t(pitch);
    if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
        return (row[x >> 3] & (0x80u >> (x & 7))) != 0;
    if (bm.pixel_mode == FT_PIXEL_MODE_GRAY)
        return row[x] >= 128;
    return false;
}

GlyphMask MaskOfBitmap(const FT_Bitmap& bm, int left, int top) {
    GlyphMask m;
    m.width = int(bm.width);
    m.height = int(bm.rows);
    m.left = left;
    m.top = top;
    m.ink.assign(std::size_t(m.width) * std::size_t(m.height), 0);
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) m.Set(x, y, BitmapPixel(bm, x, y));
    }
    return m;
}

// Clears the pixels inside each run of ink of one row where the coverage is a local minimum at
// least kValleyDepth below the highest coverage on either side within the run.
template <class Coverage>
void ClearValleys(GlyphMask& m, int y, Coverage cov, std::vector<int>& clear) {
    int a = 0;
    while (a < m.width) {
        while (a < m.width && !m.At(a, y)) ++a;
        int b = a;
        while (b < m.width && m.At(b, y)) ++b;
        for (int x = a + 1; x + 1 < b; ++x) {
            const int c = cov(x);
            if (c > cov(x - 1) || c > cov(x + 1))
                continue;
            int leftPeak = 0, rightPeak = 0;
            for (int i = a; i < x; ++i) leftPeak = std::max(leftPeak, cov(i));
            for (int i = x + 1; i < b; ++i) rightPeak = std::max(rightPeak, cov(i));
            if (c + kValleyDepth <= std::min(leftPeak, rightPeak))
                clear.push_back(x);
        }
        a = b;
    }
}

// The closed counters of the ink: regions of background, 4-connected, that it surrounds.
int Counters(const GlyphMask& m) {
    const int w = m.width + 2, h = m.height + 2;
    std::vector<unsigned char> seen(std::size_t(w) * std::size_t(h), 0);
    auto blank = [&](int x, int y) { return !m.At(x - 1, y - 1); };
    std::vector<std::pair<int, int>> stack;
    auto fill = [&](int x0, int y0) {
        stack.assign(1, {x0, y0});
        while (!stack.empty()) {
            auto [x, y] = stack.back();
            stack.pop_back();
            if (x < 0 || y < 0 || x >= w || y >= h)
                continue;
            unsigned char& s = seen[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            if (s || !blank(x, y))
                continue;
            s = 1;
            stack.insert(stack.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
    };
    fill(0, 0);
    int counters = 0;
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            if (!seen[std::size_t(y) * std::size_t(w) + std::size_t(x)] && blank(x, y)) {
                ++counters;
                fill(x, y);
            }
        }
    }
    return counters;
}

// The separate pieces of ink, 8-connected.
int Pieces(const GlyphMask& m) {
    std::vector<unsigned char> seen(m.ink.size(), 0);
    std::vector<std::pair<int, int>> stack;
    int pieces = 0;
    for (int y0 = 0; y0 < m.height; ++y0) {
        for (int x0 = 0; x0 < m.width; ++x0) {
            if (!m.At(x0, y0) || seen[std::size_t(y0) * std::size_t(m.width) + std::size_t(x0)])
                continue;
            ++pieces;
            stack.assign(1, {x0, y0});
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                if (!m.At(x, y))
                    continue;
                unsigned char& s = seen[std::size_t(y) * std::size_t(m.width) + std::size_t(x)];
                if (s)
                    continue;
                s = 1;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (dx || dy)
                            stack.emplace_back(x + dx, y + dy);
                    }
                }
            }
        }
    }
    return pieces;
}

// Where the monochrome rendering breaks a stroke that the outline draws whole (more pieces than
// the pixels the outline covers a quarter of), the best covered pixels that join two pieces are
// set again.
template <class Coverage>
void BridgeDropouts(GlyphMask& m, Coverage coverage) {
    GlyphMask covered = m;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) covered.Set(x, y, coverage(x, y) >= 64);
    }
    const int whole = Pieces(covered);
    for (int pieces = Pieces(m), tries = 0; pieces > whole && tries < 8; ++tries) {
        int bestX = -1, bestY = -1, best = 0;
        for (int y = 0; y < m.height; ++y) {
            for (int x = 0; x < m.width; ++x) {
                const int c = coverage(x, y);
                if (m.At(x, y) || c <= best)
                    continue;
                m.Set(x, y, true);
                if (Pieces(m) < pieces) {
                    bestX = x;
                    bestY = y;
                    best = c;
                }
                m.Set(x, y, false);
            }
        }
        if (bestX < 0)
            return;
        m.Set(bestX, bestY, true);
        pieces = Pieces(m);
    }
}

void RemoveRow(GlyphMask& m, int y) {
    auto at = m.ink.begin() + std::ptrdiff_t(y) * m.width;
    m.ink.erase(at, at + m.width);
    --m.height;
    --m.top;  // the rows above move one down
}

void RemoveColumn(GlyphMask& m, int x) {
    std::vector<unsigned char> ink;
    ink.reserve(m.ink.size());
    for (int y = 0; y < m.height; ++y) {
        for (int i = 0; i < m.width; ++i) {
            if (i != x)
                ink.push_back(m.At(i, y) ? 1 : 0);
        }
    }
    m.ink = std::move(ink);
    --m.width;
}

bool RowBlank(const GlyphMask& m, int y) {
    for (int x = 0; x < m.width; ++x) {
        if (m.At(x, y))
            return false;
    }
    return true;
}

bool ColumnBlank(const GlyphMask& m, int x) {
    for (int y = 0; y < m.height; ++y) {
        if (m.At(x, y))
            return false;
    }
    return true;
}

bool RowsEqual(const GlyphMask& m, int a, int b) {
    for (int x = 0; x < m.width; ++x) {
        if (m.At(x, a) != m.At(x, b))
            return false;
    }
    return true;
}

bool ColumnsEqual(const GlyphMask& m, int a, int b) {
    for (int y = 0; y < m.height; ++y) {
        if (m.At(a, y) != m.At(b, y))
            return false;
    }
    return true;
}

}  // namespace

void TrimMask(GlyphMask& m) {
    while (m.height > 0 && RowBlank(m, 0)) RemoveRow(m, 0);
    while (m.height > 0 && RowBlank(m, m.height - 1)) {
        m.ink.resize(m.ink.size() - std::size_t(m.width));
        --m.height;
    }
    if (m.height == 0) {
        m = GlyphMask{};
        return;
    }
    while (m.width > 0 && ColumnBlank(m, 0)) {
        RemoveColumn(m, 0);
        ++m.left;
    }
    while (m.width > 0 && ColumnBlank(m, m.width - 1)) RemoveColumn(m, m.width - 1);
}

namespace {

// Narrows ink wider than the cell by dropping one of two equal neighbouring columns (a stem
// two pixels wide becomes one), nearest the middle first; false when there is none.
bool DropRepeatedColumn(GlyphMask& m) {
    int best = -1;
    for (int x = 0; x + 1 < m.width; ++x) {
        if (ColumnBlank(m, x) || !ColumnsEqual(m, x, x + 1))
            continue;
        if (best < 0 || std::abs(2 * x - m.width) < std::abs(2 * best - m.width))
            best = x;
    }
    if (best < 0)
        return false;
    RemoveColumn(m, best);
    return true;
}

// Brings an accent above the cell one row closer to its letter: a blank row between them while
// more than one is left, else a row of the accent repeating its neighbour, else the accent's
// top row (an accent of two rows or more), else the last blank row. False when the glyph has no
// accent (no blank row below its top rows).
bool LowerAccent(GlyphMask& m) {
    int accentRows = 0;
    while (accentRows < m.height && !RowBlank(m, accentRows)) ++accentRows;
    int gap = 0;
    while (accentRows + gap < m.height && RowBlank(m, accentRows + gap)) ++gap;
    if (gap == 0 || accentRows + gap >= m.height)
        return false;
    if (gap > 1) {
        RemoveRow(m, accentRows);
        return true;
    }
    for (int y = 0; y + 1 < accentRows; ++y) {
        if (RowsEqual(m, y, y + 1)) {
            RemoveRow(m, y);
            return true;
        }
    }
    if (accentRows > 1) {
        RemoveRow(m, 0);
        return true;
    }
    RemoveRow(m, accentRows);
    return true;
}

}  // namespace

GlyphMask RenderMask(FT_GlyphSlot slot) {
    if (slot->format == FT_GLYPH_FORMAT_BITMAP)
        return MaskOfBitmap(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    GlyphHolder mono, grey;
    if (FT_Get_Glyph(slot, &mono.glyph) != 0 || FT_Glyph_Copy(mono.glyph, &grey.glyph) != 0)
        return {};
    if (FT_Glyph_To_Bitmap(&mono.glyph, FT_RENDER_MODE_MONO, nullptr, 1) != 0)
        return {};
    const auto* monoBitmap = reinterpret_cast<FT_BitmapGlyph>(mono.glyph);
    GlyphMask m = MaskOfBitmap(monoBitmap->bitmap, monoBitmap->left, monoBitmap->top);
    if (m.width > kMendedGlyphSize || m.height > kMendedGlyphSize)
        return m;
    if (FT_Glyph_To_Bitmap(&grey.glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0)
        return m;
    const auto* g = reinterpret_cast<FT_BitmapGlyph>(grey.glyph);
    const FT_Bitmap& gb = g->bitmap;
    const int pitch = gb.pitch < 0 ? -gb.pitch : gb.pitch;
    auto coverage = [&](int x, int y) {
        const int gx = x + m.left - g->left, gy = y + g->top - m.top;
        if (gx < 0 || gy < 0 || gx >= int(gb.width) || gy >= int(gb.rows))
            return 0;
        const int row = gb.pitch < 0 ? int(gb.rows) - 1 - gy : gy;
        return int(gb.buffer[std::size_t(row) * std::size_t(pitch) + std::size_t(gx)]);
    };
    BridgeDropouts(m, coverage);
    std::vector<int> clear;
    const int counters = Counters(m);
    const int pieces = Pieces(m);
    for (int y = 0; y < m.height; ++y) {
        clear.clear();
        ClearValleys(
            m, y, [&](int x) { return coverage(x, y); }, clear);
        // Parting strokes keeps the glyph's shape whole: no counter opens or closes (where a
        // bowl meets its stem the coverage dips as well) and no piece falls away (a thin bar
        // between two stems dips too).
        for (int x : clear) {
            m.Set(x, y, false);
            if (Counters(m) != counters || Pieces(m) != pieces)
                m.Set(x, y, true);
        }
    }
    return m;
}

int CountPieces(const GlyphMask& m) {
    return Pieces(m);
}

int CountRuns(const GlyphMask& m) {
    int runs = 0;
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            if (m.At(x, y) && !m.At(x - 1, y))
                ++runs;
        }
    }
    return runs;
}

void EmboldenMask(GlyphMask& m) {
    GlyphMask out;
    out.width = m.width + 1;
    out.height = m.height;
    out.left = m.left;
    out.top = m.top;
    out.ink.assign(std::size_t(out.width) * std::size_t(out.height), 0);
    for (int y = 0; y < m.height; ++y) {
        for (int x = 0; x < m.width; ++x) {
            if (!m.At(x, y))
                continue;
            out.Set(x, y, true);
            if (!m.At(x + 2, y))
                out.Set(x + 1, y, true);
        }
    }
    m = std::move(out);
}

void FitMaskInCell(GlyphMask& m, int advance, int ascent, int descent) {
    TrimMask(m);
    if (m.width == 0)
        return;
    // Columns: move, else narrow, then move again.
    for (int pass = 0; pass < 2; ++pass) {
        const int l = m.left, r = m.left + m.width;
        if (l < 0 && r < advance)
            m.left += std::min(-l, advance - r);
        else if (r > advance && l > 0)
            m.left -= std::min(r - advance, l);
        if (pass == 0) {
            while (m.width > advance && DropRepeatedColumn(m)) {
            }
        }
    }
    // Rows: an accent above the cell closes up on its letter.
    while (m.top > ascent && LowerAccent(m)) {
    }
    // What is still outside is cut off.
    GlyphMask out = m;
    for (int y = 0; y < m.height; ++y) {
        const int dy = y - m.top;
        for (int x = 0; x < m.width; ++x) {
            const int dx = m.left + x;
            if (dy < -ascent || dy >= descent || dx < 0 || dx >= advance)
                out.Set(x, y, false);
        }
    }
    m = std::move(out);
}

void AddMaskRuns(const GlyphMask& m, RealizedFont& f, Glyph& g) {
    g.runBegin = std::uint32_t(f.runs.size());
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    for (int y = 0; y < m.height; ++y) {
        int x = 0;
        while (x < m.width) {
            while (x < m.width && !m.At(x, y)) ++x;
            if (x >= m.width)
                break;
            const int start = x;
            while (x < m.width && m.At(x, y)) ++x;
            const GlyphRun r{std::int16_t(y - m.top), std::int16_t(m.left + start),
                             std::int16_t(m.left + x)};
            f.runs.push_back(r);
            minX = std::min(minX, int(r.x0));
            maxX = std::max(maxX, int(r.x1));
            minY = std::min(minY, int(r.dy));
            maxY = std::max(maxY, int(r.dy) + 1);
        }
    }
    g.runEnd = std::uint32_t(f.runs.size());
    if (g.runEnd > g.runBegin) {
        g.left = minX;
        g.right = maxX;
        g.top = minY;
        g.bottom = maxY;
    }
}

}  // namespace platform::text

#include "scenekit_thermo/ideal_gas.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "owl/dc.h"
#include "owl/gdiobjec.h"
#include "scenekit/savers.h"
#include "scenekit_thermo/gas_container.h"

namespace {

using i16 = std::int16_t;
using u16 = std::uint16_t;

// A pixel of the molecule: its position divided by 32, truncating toward zero.
i16 PixelOf(i16 v) {
    return static_cast<i16>(v / 32);
}

// One grid dimension over a span of pixels: (span + 1) / cellSize + 1, the sum in 16 bits.
i16 CellsOver(int span, u16 cellSize) {
    return static_cast<i16>(static_cast<u16>(span + 1) / cellSize + 1);
}

// n / w rounded, halves away from zero; w > 0.
std::int64_t RoundedQuotient(std::int64_t n, std::int64_t w) {
    return n > 0 ? (n + w / 2) / w : (n - w / 2) / w;
}

// A velocity component: ((rand () mod 5 - 2) x speed) / 2, the product in 16 bits.
i16 RandomComponent(u16 speed) {
    const i16 product = static_cast<i16>((std::rand() % 5 - 2) * int(speed));
    return static_cast<i16>(product / 2);
}

}  // namespace

TIdealGas::TGrid::TGrid(const TRect& rect, unsigned size)
    : left(static_cast<i16>(rect.left)),
      top(static_cast<i16>(rect.top)),
      // A cell of no pixels would divide by zero.
      cellSize(static_cast<u16>(std::max(1u, size))),
      cols(CellsOver(rect.right - rect.left, cellSize)),
      rows(CellsOver(rect.bottom - rect.top, cellSize)),
      cells(new i16[std::size_t(std::max<int>(cols, 0)) * std::size_t(std::max<int>(rows, 0))]) {}

void TIdealGas::TGrid::Reset() {
    std::fill_n(cells.get(),
                std::size_t(std::max<int>(cols, 0)) * std::size_t(std::max<int>(rows, 0)),
                static_cast<i16>(-1));
}

const std::int16_t* TIdealGas::TGrid::CellOf(const TMolecule& m) const {
    // The differences in 16 bits, divided as unsigned numbers: a pixel left of or above the
    // grid gives a large cell number and so lies outside as well.
    const u16 col =
        static_cast<u16>(static_cast<u16>(static_cast<i16>(PixelOf(m.x) - left)) / cellSize);
    const u16 row =
        static_cast<u16>(static_cast<u16>(static_cast<i16>(PixelOf(m.y) - top)) / cellSize);
    if (cols <= 0 || rows <= 0 || col >= u16(cols) || row >= u16(rows)) {
        return nullptr;
    }
    return &cells[std::size_t(row) * std::size_t(cols) + col];
}

std::int16_t* TIdealGas::TGrid::CellOf(const TMolecule& m) {
    return const_cast<i16*>(static_cast<const TGrid*>(this)->CellOf(m));
}

TIdealGas::TIdealGas(TGasContainer* vessel, unsigned n, unsigned speedUnit, unsigned cellSize)
    : TGasBase(vessel),
      molecules(new TMolecule[n]()),
      grid(vessel->GetRoughRectGas(), cellSize),
      count(static_cast<u16>(n)),
      speed(static_cast<u16>(speedUnit)),
      colour(255, 255, 255) {
    TIdealGas::Reset();
}

TIdealGas::~TIdealGas() = default;

void TIdealGas::Reset() {
    grid.Reset();
    const TRect r = container->GetRoughRectGas();
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    // Found once a molecule needs it: the first pixel of the gas space, row by row.
    std::optional<TPoint> firstPixel;
    bool scanned = false;
    for (int i = 0; i < count; ++i) {
        TMolecule& m = molecules[std::size_t(i)];
        m.vx = RandomComponent(speed);
        m.vy = RandomComponent(speed);
        if (w <= 0 || h <= 0) {
            continue;  // an empty vessel: no place to put the molecule
        }
        bool placed = false;
        for (int draw = 0; draw < maxRandomDraws && !placed; ++draw) {
            const int px = std::rand() % w + r.left;
            const int py = std::rand() % h + r.top;
            if (container->ContainsGas(TPoint(px, py))) {
                m.x = static_cast<i16>(px * 32);
                m.y = static_cast<i16>(py * 32);
                placed = true;
            }
        }
        if (placed) {
            continue;
        }
        if (!scanned) {
            scanned = true;
            for (int py = r.top; py < r.bottom && !firstPixel; ++py) {
                for (int px = r.left; px < r.right && !firstPixel; ++px) {
                    if (container->ContainsGas(TPoint(px, py))) {
                        firstPixel = TPoint(px, py);
                    }
                }
            }
        }
        if (firstPixel) {
            m.x = static_cast<i16>(firstPixel->x * 32);
            m.y = static_cast<i16>(firstPixel->y * 32);
        }
    }
}

void TIdealGas::CalcNext() {
    for (int i = 0; i < count; ++i) {
        TMolecule& m = molecules[std::size_t(i)];
        if (i16* cell = grid.CellOf(m)) {
            *cell = -1;
        }
        m.x = static_cast<i16>(m.x + m.vx);
        m.y = static_cast<i16>(m.y + m.vy);
        container->InteractWithWalls(m);
        i16* cell = grid.CellOf(m);
        if (!cell) {
            continue;  // outside the grid: no cell, no collision
        }
        const int j = *cell;
        if (j >= 0 && j < count && j != i) {
            TMolecule& o = molecules[std::size_t(j)];
            const std::int32_t dx = static_cast<i16>(o.x - m.x);
            const std::int32_t dy = static_cast<i16>(o.y - m.y);
            // In 32 bits, as wide products so that no sum overflows.
            const auto v =
                static_cast<std::int32_t>(std::int64_t(static_cast<i16>(m.vx - o.vx)) * dx +
                                          std::int64_t(static_cast<i16>(m.vy - o.vy)) * dy);
            if (v > 0) {
                // v > 0 needs dx or dy nonzero, so w > 0.
                const std::int64_t w = std::int64_t(dx) * dx + std::int64_t(dy) * dy;
                const std::int64_t a = RoundedQuotient(std::int64_t(v) * dx, w);
                const std::int64_t b = RoundedQuotient(std::int64_t(v) * dy, w);
                m.vx = static_cast<i16>(m.vx - a);
                m.vy = static_cast<i16>(m.vy - b);
                o.vx = static_cast<i16>(o.vx + a);
                o.vy = static_cast<i16>(o.vy + b);
            }
        }
        *cell = static_cast<i16>(i);
    }
}

void TIdealGas::Draw(TDC& dc) const {
    const TPen pen(colour);
    const TPenSaver saver(dc);
    dc.SelectObject(pen);
    for (int i = 0; i < count; ++i) {
        const TMolecule& m = molecules[std::size_t(i)];
        const int px = PixelOf(m.x);
        const int py = PixelOf(m.y);
        dc.MoveTo(px, py);
        dc.LineTo(px + 1, py);
    }
}

std::int64_t TIdealGas::KineticEnergy() const {
    std::int64_t e = 0;
    for (int i = 0; i < count; ++i) {
        const TMolecule& m = molecules[std::size_t(i)];
        e += std::int64_t(m.vx) * m.vx + std::int64_t(m.vy) * m.vy;
    }
    return e;
}

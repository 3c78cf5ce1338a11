// TScale: values of a quantity on integer positions, one position per step, and the block of
// short, middle and long dashes that puts the labelled positions on round values.
#pragma once

#include <cstdint>
#include <span>

#include "scenekit/range.h"

class TScale {
  public:
    enum TDashStyle : std::int16_t { dsShort = 0, dsMiddle = 1, dsLong = 2 };

    // The dash styles of consecutive positions; a ruler repeats the block along the scale and
    // labels its first position. The entries are not copied.
    class TBlock {
      public:
        constexpr explicit TBlock(std::span<const TDashStyle> entries) : entries(entries) {}
        // Never below 1.
        constexpr int Length() const { return entries.empty() ? 1 : int(entries.size()); }
        // A short dash for an index outside the block.
        constexpr TDashStyle operator[](int i) const {
            return i >= 0 && i < int(entries.size()) ? entries[std::size_t(i)] : dsShort;
        }

      private:
        std::span<const TDashStyle> entries;
    };

    static const TBlock block10;  // 2 0 0 0 0 1 0 0 0 0
    static const TBlock block5;   // 2 0 0 0 0
    static const TBlock block4;   // 2 0 0 0
    static const TBlock block3;   // 2 0 0
    static const TBlock block2;   // 2 0
    static const TBlock block1;   // 1

    // Preconditions "_max > _min", then "step" (not 0); the sign of the step is dropped. With
    // a round step (leading digits 1, 2, 2.5 or 5) the origin is value 0 and the positions are
    // whole multiples of the step; otherwise the origin is min and positions start at 0.
    TScale(double _min, double _max, double step);
    TScale(double _origin, double _step, const TRange<int>& _positions)
        : origin(_origin), step(_step), positions(_positions), block(&block1) {}

    // Precondition "_max > _min"; origin, step and block stay.
    void SetRange(double _min, double _max);

    double ValueFromPos(int position) const { return origin + step * position; }
    // Round((value - origin) / step), kept within 16 bits.
    int PosFromValue(double value) const;

    const TRange<int>& GetPosRange() const { return positions; }
    double GetMinValue() const { return ValueFromPos(positions.Lower()); }
    double GetMaxValue() const { return ValueFromPos(positions.Upper()); }
    double GetOrigin() const { return origin; }
    double GetStep() const { return step; }
    const TBlock* GetBlock() const { return block; }

    // block10 for leading digits 1, block5 for 2, block4 for 2.5, block2 for 5, block1 for
    // every other step (and for 0, infinite or NaN). block3 is never chosen.
    static const TBlock* GetBestBlockFor(double step);

  protected:
    double origin;
    double step;
    TRange<int> positions;
    const TBlock* block;
};

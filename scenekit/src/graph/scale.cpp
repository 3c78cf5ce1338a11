#include "scenekit/scale.h"

#include <array>
#include <cmath>

#include "classlib/checks.h"
#include "scale_round.h"

namespace {

using D = TScale::TDashStyle;
constexpr std::array<D, 10> kEntries10{D(2), D(0), D(0), D(0), D(0), D(1), D(0), D(0), D(0), D(0)};
constexpr std::array<D, 5> kEntries5{D(2), D(0), D(0), D(0), D(0)};
constexpr std::array<D, 4> kEntries4{D(2), D(0), D(0), D(0)};
constexpr std::array<D, 3> kEntries3{D(2), D(0), D(0)};
constexpr std::array<D, 2> kEntries2{D(2), D(0)};
constexpr std::array<D, 1> kEntries1{D(1)};

int RoundPos(double x) {
    return scenekit::detail::RoundSaturated<std::int16_t>(x);
}

}  // namespace

constinit const TScale::TBlock TScale::block10{kEntries10};
constinit const TScale::TBlock TScale::block5{kEntries5};
constinit const TScale::TBlock TScale::block4{kEntries4};
constinit const TScale::TBlock TScale::block3{kEntries3};
constinit const TScale::TBlock TScale::block2{kEntries2};
constinit const TScale::TBlock TScale::block1{kEntries1};

TScale::TScale(double _min, double _max, double _step) : step(std::fabs(_step)) {
    PRECONDITION(_max > _min, "_max > _min");
    PRECONDITION(step, "step");
    block = GetBestBlockFor(step);
    if (block == &block1) {
        origin = _min;
        positions = TRange<int>(0, RoundPos((_max - _min) / step));
    } else {
        origin = 0;
        positions = TRange<int>(RoundPos(_min / step), RoundPos(_max / step));
    }
}

void TScale::SetRange(double _min, double _max) {
    PRECONDITION(_max > _min, "_max > _min");
    positions = TRange<int>(PosFromValue(_min), PosFromValue(_max));
}

int TScale::PosFromValue(double value) const {
    return RoundPos((value - origin) / step);
}

const TScale::TBlock* TScale::GetBestBlockFor(double step) {
    const double a = std::fabs(step);
    if (!(a > 0) || !std::isfinite(a)) {
        return &block1;
    }
    const double k = std::floor(std::log10(a));
    const double m = std::floor(a * std::pow(10.0, 2 - k) + 0.5);
    if (m == 100 || m == 1000) {
        return &block10;
    }
    if (m == 200 || m == 2000) {
        return &block5;
    }
    if (m == 250 || m == 2500) {
        return &block4;
    }
    if (m == 500 || m == 5000) {
        return &block2;
    }
    return &block1;
}

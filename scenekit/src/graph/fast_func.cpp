#include "scenekit/fast_func.h"

#include <cmath>

#include "classlib/checks.h"
#include "scenekit/func_direct.h"

namespace {

// The number of grid intervals for a step of at most e; a quotient within rounding noise of a
// whole number counts as that number, so that 1 / 0.25 gives 4 intervals, not 5.
double Intervals(double q) {
    const double whole = std::round(q);
    if (std::fabs(q - whole) <= 1e-9 * std::fmax(1.0, whole)) {
        return whole;
    }
    return std::ceil(q);
}

}  // namespace

TFastFunc::TFastFunc(const TFuncBase<double, double>& f, double a, double b, double e) {
    Init(f, a, b, e);
}

TFastFunc::TFastFunc(double (*f)(double), double a, double b, double e) {
    Init(TDirectFunc<double, double>(f), a, b, e);
}

void TFastFunc::Init(const TFuncBase<double, double>& f, double _a, double _b, double _e) {
    PRECONDITION(_e, "_e");
    PRECONDITION(_b > _a, "_b > _a");
    // A negative step would leave the grid without an interval.
    PRECONDITION(_e > 0, "_e > 0");
    const double m = std::fmax(1.0, Intervals((_b - _a) / _e));
    // m + 1 grid points must fit (an infinite or undefined quotient fails as well).
    PRECONDITION(m < maxPoints, "m < maxPoints");
    const unsigned n = unsigned(m) + 1;
    const double h = (_b - _a) / (n - 1);
    std::vector<float> samples(n + 1);
    for (unsigned i = 0; i < n; ++i) {
        samples[i] = float(f(_a + h * i));
    }
    samples[n] = samples[n - 1];
    table = std::move(samples);
    N = std::uint16_t(n);
    a = _a;
    invH = 1 / h;
}

double TFastFunc::operator()(double x) const {
    // Truncation toward zero: up to one step left of a still reads the first sample.
    const double cell = (x - a) * invH;
    const unsigned i = cell > -1 && cell < N ? unsigned(cell) : N;
    PRECONDITION(i < N, "i < N");
    return table[i];
}

bool TFastFunc::IsDefined(double x) const {
    return a <= x && x < a + N / invH;
}

#include "scenekit/fast_func_square.h"

#include <cmath>

#include "classlib/checks.h"
#include "scenekit/func_direct.h"

TSquareFastFunc::TSquareFastFunc(const TFuncBase<double, double>& f, double a, double b, double e)
    : TFastFunc(f, a, b, e) {
    Init(f);
}

TSquareFastFunc::TSquareFastFunc(double (*f)(double), double a, double b, double e)
    : TFastFunc(f, a, b, e) {
    Init(TDirectFunc<double, double>(f));
}

void TSquareFastFunc::Init(const TFuncBase<double, double>& f) {
    const double h = 1 / invH;
    const double delta = 0.01 * h;
    std::vector<float> s(std::size_t(N) + 1);
    s[0] = float((f(a + delta) - table[0]) / delta);
    for (unsigned i = 1; i < N; ++i) {
        s[i] = float((table[i] - f(a + h * i - delta)) / delta);
    }
    s[N] = 0;
    slopes = std::move(s);
}

void TSquareFastFunc::Init(const TFuncBase<double, double>& f, double _a, double _b, double _e) {
    TFastFunc::Init(f, _a, _b, _e);
    Init(f);
}

double TSquareFastFunc::operator()(double x) const {
    const double t = x - a;
    const double cell = std::floor(invH * t);
    const unsigned i = cell >= 0 && cell < N ? unsigned(cell) : N;
    PRECONDITION(i < N, "i < N");
    // Slopes built for another grid (the table re-made through the base) are not used.
    CHECK(slopes.size() == table.size(), "slopes.size() == table.size()");
    const double u = t - i / invH;
    return table[i] + u * (slopes[i] + u * 0.5 * invH * (slopes[i + 1] - slopes[i]));
}

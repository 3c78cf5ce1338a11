// TFastFunc: a function sampled once on an even grid and answered by table lookup, trading
// memory for speed. The value at x is the sample at the grid point at or below x, without
// interpolation; the table is defined from the first grid point up to one grid step beyond the
// last one.
#pragma once

#include <cstdint>
#include <vector>

#include "scenekit/func.h"

class TFastFunc : public TFuncBase<double, double> {
  public:
    // The most grid points a table holds.
    static constexpr unsigned maxPoints = 0xFFFF;

    // Init (f, a, b, e).
    TFastFunc(const TFuncBase<double, double>& f, double a, double b, double e);
    TFastFunc(double (*f)(double), double a, double b, double e);

    // Samples f on the grid from a to b whose step is the largest one not above e: the grid
    // has ceil ((b - a) / e) intervals and ends exactly at b. Preconditions "_e" (not 0),
    // "_b > _a", "_e > 0" and "m < maxPoints" (the m intervals fit the table).
    void Init(const TFuncBase<double, double>& f, double _a, double _b, double _e);

    // The sample at the grid point at or below x; precondition "i < N": x lies less than one
    // step left of a and less than one step beyond b (NaN fails it).
    double operator()(double x) const override;
    // a <= x < a + N / invH.
    bool IsDefined(double x) const override;

    // The number of grid points, the first grid argument, the grid step.
    unsigned GetPointsNum() const { return N; }
    double GetFirstArg() const { return a; }
    double GetStep() const { return 1 / invH; }
    // The sample of grid point i (i <= N; entry N repeats entry N - 1).
    float GetSample(unsigned i) const { return table.at(i); }

  protected:
    std::vector<float> table;  // N + 1 entries
    std::uint16_t N = 0;
    double a = 0;
    double invH = 1;
};

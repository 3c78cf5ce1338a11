// TSquareFastFunc: a fast table that also keeps the slope at every grid point and answers with
// a quadratic between grid points: the slope is taken to change linearly across the cell and
// is integrated from the sample at the cell's left end. Slopes are one-sided difference
// quotients over a hundredth of the grid step, not exact derivatives.
#pragma once

#include <vector>

#include "scenekit/fast_func.h"

class TSquareFastFunc : public TFastFunc {
  public:
    // The table of TFastFunc, then Init (f).
    TSquareFastFunc(const TFuncBase<double, double>& f, double a, double b, double e);
    TSquareFastFunc(double (*f)(double), double a, double b, double e);

    // Builds the slope table for the current grid from f (the function the table was built
    // from): a forward difference at the first grid point, backward differences at the others,
    // 0 past the last.
    void Init(const TFuncBase<double, double>& f);
    // A new grid: the table and then the slopes.
    void Init(const TFuncBase<double, double>& f, double _a, double _b, double _e);

    // The quadratic estimate; precondition "i < N" (x from a up to, not including, one step
    // beyond b; NaN fails it).
    double operator()(double x) const override;

    // The slope at grid point i (i <= N).
    float GetSlope(unsigned i) const { return slopes.at(i); }

  private:
    std::vector<float> slopes;  // N + 1 entries
};

// TOptLens: a lens drawn filled, row by row, between two parabolic surfaces around its centre.
// A positive curvature makes that surface convex, a negative one concave, 0 flat. Rows run from
// -h to h; the squares of the rows are 16-bit values, so the half height stays within 181.
#pragma once

#include <cstdint>

#include "owl/color.h"
#include "scenekit/rgn.h"

class TOptLens : public TRgn {
  public:
    // The largest half height whose square is a 16-bit value.
    static constexpr int maxHalfHeight = 181;

    // The half height is clamped into 0 .. maxHalfHeight.
    TOptLens(TObj* parent, int id, const TPoint& centre, double leftCurvature,
             double rightCurvature, int halfHeight, int halfThickness, TColor color);

    void Show(TDC& dc) const override;
    // Inside the rough rectangle, left and top inclusive.
    bool Contains(const TPoint& point) const override;
    TRect GetRoughRect() const override;

    // The x of the left and right surface on row i (symmetric in i).
    int GetLeftX(int i) const;
    int GetRightX(int i) const;

    void SetCurvatures(double left, double right) {
        leftCurvature = left;
        rightCurvature = right;
    }
    double GetLeftCurvature() const { return leftCurvature; }
    double GetRightCurvature() const { return rightCurvature; }
    int GetHalfHeight() const { return h; }
    int GetHalfThickness() const { return t; }
    TColor GetColor() const { return color; }

  private:
    TColor color;
    double leftCurvature;
    double rightCurvature;
    std::int16_t h;
    std::int16_t t;
};

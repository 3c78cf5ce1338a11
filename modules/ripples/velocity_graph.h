// TVelocityGraph: the speed v = sqrt (a / b) of a wave from the two parameters of its medium,
// drawn against sqrt (a / b) in the same unit, so that the line is the diagonal and a cross
// marks the current pair. It takes the medium's two band values, moves its cross and raises the
// new speed to the medium's wave area.
#pragma once

#include "owl/geometry.h"
#include "scenekit/rect_rgn.h"

class TEvInfoBase;
class TGraphCross;
class TVelocityCurve;

class TVelocityGraph : public TRectRgn {
  public:
    // parent: the graph window; the graph's rectangle and origin are its resources.
    TVelocityGraph(TObj* parent, int id, double a, double b, double vmax, double scale);
    ~TVelocityGraph() override;

    // The sunken field over the whole window, which also erases the previous cross.
    void Show(TDC& dc) const override;

    // sqrt (a / b).
    double GetVelocity() const;
    // The point of speed v from the origin: (Round (scale v), -Round (scale v)).
    TPoint SpeedPoint(double v) const;

    // double: the first (second) parameter; the cross moves, the graph is drawn again and the
    // speed raised.
    void RfSetA(const TEvInfoBase* info);
    void RfSetB(const TEvInfoBase* info);

    double GetA() const { return a; }
    double GetB() const { return b; }
    double GetVmax() const { return vmax; }
    double GetScale() const { return scale; }
    const TGraphCross* GetCross() const { return cross; }
    const TVelocityCurve* GetCurve() const { return curve; }

  private:
    void Changed();

    double a;
    double b;
    TGraphCross* cross;
    double vmax;
    double scale;
    TVelocityCurve* curve;
};

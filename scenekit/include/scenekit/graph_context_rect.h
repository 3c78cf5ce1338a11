// TRectGraphContext: the rectangular mapping, linear in each axis. Screen y grows downwards and
// no sign is added: a plot whose values rise upwards has a negative pxPerYUnit.
#pragma once

#include "scenekit/graph_context.h"

class TRectGraphContext : public TGraphContextBase {
  public:
    // Precondition: neither scale is 0.
    TRectGraphContext(TObj* parent, const TPoint& origin, double pxPerXUnit, double pxPerYUnit,
                      double x0, double y0);

    // Round((arg - x0) * pxPerXUnit), Round((val - y0) * pxPerYUnit).
    TPoint GetPoint(const TGraphPosition& pos) const override;
    int GetX(const TGraphPosition& pos) const override;
    int GetY(const TGraphPosition& pos) const override;
    // x0 + p.x / pxPerXUnit, y0 + p.y / pxPerYUnit.
    TGraphPosition GetPosition(const TPoint& p) const override;
    double GetArg(const TPoint& p) const override;
    double GetVal(const TPoint& p) const override;
    // 1 / pxPerXUnit and 1 / pxPerYUnit wherever the position lies.
    double GetBestArgStep(const TGraphPosition& pos) const override;
    double GetBestValStep(const TGraphPosition& pos) const override;

    double GetPxPerXUnit() const { return pxPerXUnit; }
    double GetPxPerYUnit() const { return pxPerYUnit; }
    double GetX0() const { return x0; }
    double GetY0() const { return y0; }

  private:
    double pxPerXUnit;
    double pxPerYUnit;
    double x0;
    double y0;
};

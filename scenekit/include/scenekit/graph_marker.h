// Markers placed on a graph: TGraphMarker at a graph position of its context, TCurveMarker
// riding on a curve at a given argument. Neither redraws when moved.
#pragma once

#include "scenekit/graph_context.h"
#include "scenekit/marker_state.h"

class TGraphCurve;

class TGraphMarker : public TStateMarker, public TGraphElement {
  public:
    // On the context, at the point of pos.
    TGraphMarker(TGraphContextBase* context, int id, const TGraphPosition& pos, TColor color,
                 int size);

    // The position of the reference point.
    TGraphPosition GetPosition() const;
    // The reference point becomes the point of pos.
    void SetPosition(const TGraphPosition& pos);
    // TGraphPosition payload.
    void RfSetPosition(const TEvInfoBase* info);
};

class TCurveMarker : public TGraphMarker {
  public:
    // On the curve's context at (arg, 0) until set-up; the curve is not owned.
    TCurveMarker(const TGraphCurve* curve, int id, double arg, TColor color, int size);

    // Set-up, then SetArg of the argument of the current position, so that the marker lands
    // on the curve; a curve of fewer than two points leaves the marker where it is.
    void SetupObj() override;

    // To (x, the curve's value at x). Precondition: the curve has two points at least.
    void SetArg(double x);
    // double payload.
    void RfSetArg(const TEvInfoBase* info);

    const TGraphCurve* GetCurve() const { return curve; }

  private:
    const TGraphCurve* curve;
};

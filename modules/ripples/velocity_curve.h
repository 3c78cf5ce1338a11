// TVelocityCurve: the line of a speed graph, from the origin to the largest speed, drawn in the
// graph's coordinates.
#pragma once

#include "owl/gdiobjec.h"
#include "scenekit/rgn_decoration.h"

class TVelocityCurve : public TRgnDecoration {
  public:
    TVelocityCurve(TObj* parent, const TPoint& end);
    ~TVelocityCurve() override;

    void Show(TDC& dc) const override;

    const TPoint& GetEnd() const { return end; }

  private:
    TPen pen;
    TPoint end;
};

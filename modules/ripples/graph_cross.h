// TGraphCross: the red cross that marks the current speed on a speed graph; its reference point
// is the speed's point, moved by the graph.
#pragma once

#include "owl/gdiobjec.h"
#include "scenekit/rgn_decoration.h"

class TGraphCross : public TRgnDecoration {
  public:
    TGraphCross(TObj* parent, const TPoint& at);
    ~TGraphCross() override;

    void Show(TDC& dc) const override;

  private:
    TPen pen;
};

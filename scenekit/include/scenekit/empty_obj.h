// TEmptyObj: a decoration that draws nothing; a holder of children.
#pragma once

#include "scenekit/rgn_decoration.h"

class TEmptyObj : public TRgnDecoration {
  public:
    TEmptyObj(TObj* parent, const TPoint& refPoint);

    void Show(TDC& dc) const override;
};

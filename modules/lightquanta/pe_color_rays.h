// TPEColorRays: the lamp and one to three rays from it to the photocell, in the colour of the
// wavelength, more rays for more light power; nothing without light.
#pragma once

#include "scenekit/rgn_decoration.h"

class TPEArea;

class TPEColorRays : public TRgnDecoration {
  public:
    explicit TPEColorRays(TPEArea* area);

    void Show(TDC& dc) const override;

  private:
    TPEArea* area;
};

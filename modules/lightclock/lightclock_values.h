// TLightclockValues: the read-out of the light clock: the clock's height, the time a dial unit
// stands for and the formula of time dilation.
#pragma once

#include <string>

#include "scenekit/output_box.h"

class TLightclockValues : public TOutputBox {
  public:
    explicit TLightclockValues(TObjWindow* parent);

    void DrawOutputText(TDC& dc) const override;

  private:
    std::string distanceText;
    std::string scaleFormat;
    std::string formulaText;
    double timeScale;
};

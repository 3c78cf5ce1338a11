// TPEResArrow: the sliding contact of the rheostat. Its position (0 .. sliderLength pixels)
// sets the voltage between 0 and the source's full voltage in the source's polarity; a click or
// a drag on the rheostat (click region ID_RESCLICK) moves it, a click on the source symbol
// reverses the voltage. Both raise the new voltage for the voltage band, which brings it back.
#pragma once

#include <cstdint>

#include "scenekit/rect_rgn.h"

class TEvInfoBase;
class TPEArea;

class TPEResArrow : public TRectRgn {
  public:
    explicit TPEResArrow(TPEArea* area);

    void Show(TDC& dc) const override;

    // TPoint payload: the position is the point's x.
    void RfSetPoint(const TEvInfoBase* info);
    // The voltage and the polarity reversed.
    void RfSwitchPolarity(const TEvInfoBase* info);
    // Band 207 (double): the polarity follows a voltage other than 0, the slider its size.
    void RfSetVoltage(const TEvInfoBase* info);

    int GetPosition() const { return position; }
    double GetVoltage() const { return u; }

  private:
    void RaiseVoltage();

    std::int16_t position;
    double u;
    TPEArea* area;
};

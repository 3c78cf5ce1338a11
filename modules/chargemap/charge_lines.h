// TChargeLines: what the view's two line families share. The lines are traced anew at every Show
// in the object's colour by the family's tracer over its field; the object follows the charge
// bands and the configuration itself, and the view sets the distance.
#pragma once

#include <cstdint>

#include "owl/color.h"
#include "scenekit/rgn.h"

class TElectricControl;
class TEvInfoBase;
class TLinePainter;

template <class Field, auto Trace>
class TChargeLines : public TRgn {
  public:
    TChargeLines(TElectricControl* view, int id, TColor colour);

    void Show(TDC& dc) const override;
    bool Contains(const TPoint&) const override { return true; }
    TRect GetRoughRect() const override { return TRect(); }

    // Half of the pixel distance between the charges.
    void SetDistance(std::int16_t pixels) { field.halfDistance = pixels * 0.5; }

    // Responses: double payloads for the charges, int for the configuration.
    void RfSetQ1(const TEvInfoBase* info);
    void RfSetQ2(const TEvInfoBase* info);
    void RfSetConfiguration(const TEvInfoBase* info);

    const Field& GetField() const { return field; }

  protected:
    TColor colour;
    Field field;
};

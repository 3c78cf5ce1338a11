// TElectricLines: the force lines of the field view, traced anew at every Show in the object's
// colour. It follows the charge bands and the configuration itself; the view sets the distance.
#pragma once

#include <cstdint>

#include "force_line_tracer.h"
#include "owl/color.h"
#include "scenekit/rgn.h"

class TElectricControl;
class TEvInfoBase;

class TElectricLines : public TRgn {
  public:
    TElectricLines(TElectricControl* view, int id, TColor colour);

    void Show(TDC& dc) const override;
    bool Contains(const TPoint&) const override { return true; }
    TRect GetRoughRect() const override { return TRect(); }

    // Half of the pixel distance between the charges.
    void SetDistance(std::int16_t pixels) { field.halfDistance = pixels * 0.5; }

    // Responses: double payloads for the charges, int for the configuration.
    void RfSetQ1(const TEvInfoBase* info);
    void RfSetQ2(const TEvInfoBase* info);
    void RfSetConfiguration(const TEvInfoBase* info);

    const TForceLineField& GetField() const { return field; }

  private:
    TColor colour;
    TForceLineField field;
};

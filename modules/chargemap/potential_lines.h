// TPotentialLines: the equipotential lines of the field view, drawn anew at every Show in the
// object's colour. It follows the charge bands and the configuration itself; the view sets the
// distance.
#pragma once

#include <cstdint>

#include "equipotential_tracer.h"
#include "owl/color.h"
#include "scenekit/rgn.h"

class TElectricControl;
class TEvInfoBase;

class TPotentialLines : public TRgn {
  public:
    TPotentialLines(TElectricControl* view, int id, TColor colour);

    void Show(TDC& dc) const override;
    bool Contains(const TPoint&) const override { return true; }
    TRect GetRoughRect() const override { return TRect(); }

    void SetDistance(std::int16_t pixels) { field.halfDistance = pixels * 0.5; }

    void RfSetQ1(const TEvInfoBase* info);
    void RfSetQ2(const TEvInfoBase* info);
    void RfSetConfiguration(const TEvInfoBase* info);

    const TEquipotentialField& GetField() const { return field; }

  private:
    TColor colour;
    TEquipotentialField field;
};

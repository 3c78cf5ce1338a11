// TElectricLines: the force lines of the field view, traced anew at every Show in the object's
// colour. It follows the charge bands and the configuration itself; the view sets the distance.
#pragma once

#include "charge_lines.h"
#include "force_line_tracer.h"

class TElectricLines : public TChargeLines<TForceLineField, TraceForceLines> {
  public:
    TElectricLines(TElectricControl* view, int id, TColor colour);
};

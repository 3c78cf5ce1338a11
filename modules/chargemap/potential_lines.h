// TPotentialLines: the equipotential lines of the field view, drawn anew at every Show in the
// object's colour. It follows the charge bands and the configuration itself; the view sets the
// distance.
#pragma once

#include "charge_lines.h"
#include "equipotential_tracer.h"

class TPotentialLines : public TChargeLines<TEquipotentialField, TraceEquipotentials> {
  public:
    using TChargeLines::TChargeLines;
};

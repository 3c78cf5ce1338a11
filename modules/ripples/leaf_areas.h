// The wave areas of the mechanical-waves simulation, one class for each medium with a pulse or
// a harmonic wave.
#pragma once

#include "gas_area.h"
#include "rope_area.h"
#include "water_area.h"

class TRopePulse : public TRopeArea {
  public:
    TRopePulse(TObj* parent, int id, const TRect& rect) : TRopeArea(parent, id, rect, 1) {}
};

class TRopeHarmonic : public TRopeArea {
  public:
    TRopeHarmonic(TObj* parent, int id, const TRect& rect) : TRopeArea(parent, id, rect, 0) {}
};

class TGasPulse : public TGasArea {
  public:
    TGasPulse(TObj* parent, int id, const TRect& rect) : TGasArea(parent, id, rect, 1) {}
};

class TGasHarmonic : public TGasArea {
  public:
    TGasHarmonic(TObj* parent, int id, const TRect& rect) : TGasArea(parent, id, rect, 0) {}
};

class TWaterPulse : public TWaterArea {
  public:
    TWaterPulse(TObj* parent, int id, const TRect& rect) : TWaterArea(parent, id, rect, 1) {}
};

class TWaterHarmonic : public TWaterArea {
  public:
    TWaterHarmonic(TObj* parent, int id, const TRect& rect) : TWaterArea(parent, id, rect, 0) {}
};

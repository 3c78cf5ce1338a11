// TSimDecoratedFWW: a simulation frame with the decorated frame's button bar.
#pragma once

#include <cstdint>

#include "decorated_fww.h"
#include "simcontrol/mdi_simulation_frame.h"

class TSimDecoratedFWW : public TMDISimulationFrame, public TDecoratedFWW {
  public:
    TSimDecoratedFWW(TMDIClient& parent, const char* moduleName, std::int16_t simNumber,
                     TNodeReference* node);

    // The simulation frame's own painting comes before the decoration's table.
    void EvPaint();
    bool EvEraseBkgnd(HDC hDC);

    DECLARE_RESPONSE_TABLE(TSimDecoratedFWW);
};

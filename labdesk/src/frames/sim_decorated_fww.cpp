// The simulation frame with the node buttons.
#include "sim_decorated_fww.h"

DEFINE_RESPONSE_TABLE2(TSimDecoratedFWW, TDecoratedFWW, TMDISimulationFrame)
    EV_WM_PAINT
    EV_WM_ERASEBKGND
END_RESPONSE_TABLE;

TSimDecoratedFWW::TSimDecoratedFWW(TMDIClient& parent, const char* moduleName,
                                   std::int16_t simNumber, TNodeReference* node)
    : TMDISimulationFrame(parent, moduleName, simNumber) {
    TDecoratedFWW::Init(GetClientWindow(), node);
    ComputeFrameSize();
    Attr.Style &= ~DWORD(WS_MAXIMIZEBOX);
}

void TSimDecoratedFWW::EvPaint() {
    if (IsIconic() && GetIcon()) {
        TMDISimulationFrame::EvPaint();  // the simulation's icon while minimized
    } else {
        TWindow::EvPaint();  // Paint draws the line below the bar
    }
}

bool TSimDecoratedFWW::EvEraseBkgnd(HDC hDC) {
    return TMDISimulationFrame::EvEraseBkgnd(hDC);
}

#include "hostlink/simulation_frame_base.h"

TSimulationFrameBase::TSimulationFrameBase(TWindow* parent, const char* title, TWindow* clientWnd,
                                           bool shrinkToClient, TModule* module) {
    // TWindow and TFrameWindow are virtual bases: build them here as TFrameWindow would.
    TWindow::Init(parent, title, module);
    TFrameWindow::Init(clientWnd, shrinkToClient);
}

TSimulationFrameBase::~TSimulationFrameBase() = default;

void TSimulationFrameBase::Activate(int activate) {
    if (activate && GetHandle()) {
        ::SetActiveWindow(GetHandle());
    }
}

bool TSimulationFrameBase::IsActive() const {
    return GetHandle() && ::GetActiveWindow() == GetHandle();
}

#include "simcontrol/mdi_simulation_manager.h"

#include <algorithm>

#include "hostlink/run_settings.h"
#include "simcontrol/commands.h"
#include "simcontrol/mdi_simulation_frame.h"
#include "ticktimer/mmtimer.h"

namespace {
// Posted to the manager itself to delete the frames that refused to be created.
constexpr UINT WM_DISCARDFRAMES = WM_USER + 0x1D0;
}  // namespace

DEFINE_RESPONSE_TABLE1(TMDISimulationManager, TMDIClient)
    EV_MESSAGE(WM_MMTTICK, EvMMTTick)
    EV_MESSAGE(WM_DISCARDFRAMES, EvDiscardFrames)
    EV_COMMAND(CM_STOPALL, CmStopAll)
    EV_COMMAND(CM_CONTINUEALL, CmContinueAll)
    EV_COMMAND(CM_STEPALL, CmStepAll)
    EV_COMMAND(CM_RUNALL, CmRunAll)
    EV_COMMAND(CM_RUNACTIVE, CmRunActive)
    EV_COMMAND_ENABLE(CM_STOPALL, CeStopAll)
    EV_COMMAND_ENABLE(CM_CONTINUEALL, CeContinueAll)
    EV_COMMAND_ENABLE(CM_STEPALL, CeStepAll)
    EV_COMMAND_ENABLE(CM_RUNALL, CeRunAll)
    EV_COMMAND_ENABLE(CM_RUNACTIVE, CeRunActive)
END_RESPONSE_TABLE;

TMDISimulationManager::TMDISimulationManager() = default;

TMDISimulationManager::~TMDISimulationManager() {
    timer.reset();
}

void TMDISimulationManager::SetupWindow() {
    TMDIClient::SetupWindow();
    StartTimer();
}

void TMDISimulationManager::CleanupWindow() {
    timer.reset();
    TMDIClient::CleanupWindow();
}

int TMDISimulationManager::TickPeriod(unsigned speed) {
    const unsigned perSecond = std::max(speed, 1u);
    return int((1000 + perSecond / 2) / perSecond);
}

void TMDISimulationManager::StartTimer() {
    if (!GetHandle()) {
        return;
    }
    const int period = TickPeriod(TSCCustomValues::GetSpeed());
    if (timer && timer->GetPeriod() == period && timer->IsRunning()) {
        return;
    }
    timer = std::make_unique<TMMTimer>(GetHandle(), kTimerResolution);
    timer->Start(period);
}

bool TMDISimulationManager::IsTimerRunning() const {
    return timer && timer->IsRunning();
}

TSimulationFrame* TMDISimulationManager::GetActiveFrame() {
    TMDIChild* child = GetActiveMDIChild();
    auto* frame = dynamic_cast<TSimulationFrame*>(child);
    return frame && IsRegistered(frame) ? frame : nullptr;
}

void TMDISimulationManager::ApplyRunSettings(bool resetRunMode) {
    TMultipleSimulationManager::ApplyRunSettings(resetRunMode);
    StartTimer();
}

LRESULT TMDISimulationManager::EvMMTTick(WPARAM periods, LPARAM) {
    if (timer) {
        timer->BusyNow();
    }
    Tick(int(periods & 0xFFFF));
    if (timer) {
        timer->ReadyNow();
    }
    return 0;
}

void TMDISimulationManager::DiscardFrame(TWindow* frame) {
    if (!frame || std::find(discarded.begin(), discarded.end(), frame) != discarded.end()) {
        return;
    }
    discarded.push_back(frame);
    if (GetHandle()) {
        PostMessage(WM_DISCARDFRAMES);
    }
}

LRESULT TMDISimulationManager::EvDiscardFrames(WPARAM, LPARAM) {
    std::vector<TWindow*> frames;
    frames.swap(discarded);
    for (TWindow* frame : frames) {
        // Only a frame that is still this client's child object (it owns it).
        if (FirstThat([frame](TWindow* w, void*) { return w == frame; }) && !frame->GetHandle()) {
            delete frame;
        }
    }
    return 0;
}

void TMDISimulationManager::CmStopAll() {
    StopAll();
}

void TMDISimulationManager::CmContinueAll() {
    ContinueAll();
}

void TMDISimulationManager::CmStepAll() {
    StepAll();
}

void TMDISimulationManager::CmRunAll() {
    RunAll();
}

void TMDISimulationManager::CmRunActive() {
    RunActive();
}

void TMDISimulationManager::CeStopAll(TCommandEnabler& ce) {
    ce.Enable(!IsStopped());
}

void TMDISimulationManager::CeContinueAll(TCommandEnabler& ce) {
    ce.Enable(IsStopped());
}

void TMDISimulationManager::CeStepAll(TCommandEnabler& ce) {
    ce.Enable(IsStopped() && !GetFrames().empty());
}

void TMDISimulationManager::CeRunAll(TCommandEnabler& ce) {
    ce.Enable(true);
    ce.SetCheck(IsRunningAll() ? TCommandEnabler::Checked : TCommandEnabler::Unchecked);
}

void TMDISimulationManager::CeRunActive(TCommandEnabler& ce) {
    ce.Enable(true);
    ce.SetCheck(IsRunningAll() ? TCommandEnabler::Unchecked : TCommandEnabler::Checked);
}

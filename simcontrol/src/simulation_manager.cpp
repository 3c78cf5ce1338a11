#include "simcontrol/simulation_manager.h"

#include <algorithm>
#include <limits>

#include "hostlink/run_settings.h"
#include "hostlink/simulation_window.h"
#include "ignoring_listener.h"
#include "simcontrol/hint_device.h"
#include "simcontrol/managed_mdi_child.h"
#include "simcontrol/mdi_simulation_frame.h"

// ---- TSimulationManager ------------------------------------------------------------------

TSimulationManager::TSimulationManager() = default;

TSimulationManager::~TSimulationManager() {
    // The children outlive the manager part of their client: let them forget it.
    for (TManagedMDIChild* child : managedChildren) {
        child->manager = nullptr;
    }
}

void TSimulationManager::RegisterFrame(TSimulationFrame* frame) {
    if (frame && !IsRegistered(frame)) {
        frames.push_back(frame);
    }
}

void TSimulationManager::UnregisterFrame(TSimulationFrame* frame) {
    frames.erase(std::remove(frames.begin(), frames.end(), frame), frames.end());
}

bool TSimulationManager::IsRegistered(const TSimulationFrame* frame) const {
    return std::find(frames.begin(), frames.end(), frame) != frames.end();
}

void TSimulationManager::AddManagedChild(TManagedMDIChild* child) {
    if (child &&
        std::find(managedChildren.begin(), managedChildren.end(), child) == managedChildren.end()) {
        managedChildren.push_back(child);
        child->manager = this;
    }
}

void TSimulationManager::RemoveManagedChild(TManagedMDIChild* child) {
    managedChildren.erase(std::remove(managedChildren.begin(), managedChildren.end(), child),
                          managedChildren.end());
}

// ---- TMultipleSimulationManager ----------------------------------------------------------

TMultipleSimulationManager::TMultipleSimulationManager()
    : runningAll(TSCCustomValues::GetIsRunningAll() != 0) {}

TMultipleSimulationManager::~TMultipleSimulationManager() = default;

void TMultipleSimulationManager::SetHintDevice(THintDeviceBase* device) {
    hintDevice = device;
    for (TSimulationFrame* frame : GetFrames()) {
        if (TSimulationWindow* w = frame->GetSimulationWindow()) {
            w->hintReceiver = device;
        }
    }
}

TControlChangeListener* TMultipleSimulationManager::GetControlChangeListener() const {
    return &simcontrol::IgnoringListener();
}

TSimulationFrame* TMultipleSimulationManager::GetActiveFrame() {
    for (TSimulationFrame* frame : GetFrames()) {
        if (frame->IsActive()) {
            return frame;
        }
    }
    return nullptr;
}

const TActiveSimulation* TMultipleSimulationManager::GetActiveSimulation() {
    TSimulationFrame* frame = GetActiveFrame();
    if (!frame || !frame->GetSimulationModule()) {
        return nullptr;
    }
    activeRecord = TActiveSimulation{frame->GetSimNumber(), frame->GetSimulationModule()};
    return &activeRecord;
}

void TMultipleSimulationManager::RegisterFrame(TSimulationFrame* frame) {
    TSimulationManager::RegisterFrame(frame);
    if (TSimulationWindow* w = frame ? frame->GetSimulationWindow() : nullptr) {
        w->Run(ShouldRun(frame) ? 1 : 0);
    }
}

int TMultipleSimulationManager::StepValue(int periods) {
    const int pseudo = TSCCustomValues::GetPseudoPassedTicks();
    if (pseudo > 0) {
        return pseudo;
    }
    return std::clamp(periods, 1, int(std::numeric_limits<std::int16_t>::max()));
}

DWORD TMultipleSimulationManager::Now() {
    return ::GetTickCount();
}

bool TMultipleSimulationManager::ShouldRun(TSimulationFrame* frame) {
    if (stopped || !frame || !frame->GetSimulationWindow() ||
        !frame->GetSimulationWindow()->GetHandle()) {
        return false;
    }
    if (frame->IsMinimized() && !TSCCustomValues::GetIsRunningIcons()) {
        return false;
    }
    return runningAll || frame == GetActiveFrame();
}

void TMultipleSimulationManager::UpdateRunFlags() {
    for (TSimulationFrame* frame : GetFrames()) {
        if (TSimulationWindow* w = frame->GetSimulationWindow()) {
            w->Run(ShouldRun(frame) ? 1 : 0);
        }
    }
}

TMultipleSimulationManager::TIconicState& TMultipleSimulationManager::IconicState(
    TSimulationFrame* frame) {
    for (TIconicState& s : iconic) {
        if (s.frame == frame) {
            return s;
        }
    }
    iconic.push_back(TIconicState{frame, Now(), 0});
    return iconic.back();
}

void TMultipleSimulationManager::StepFrame(TSimulationFrame* frame, int n) {
    TSimulationWindow* w = frame->GetSimulationWindow();
    if (!frame->IsMinimized()) {
        w->DoStep(n);
        return;
    }
    // Minimized: at most one step per periodOfUpdating, carrying the missed step values.
    TIconicState& s = IconicState(frame);
    const int period = TSCCustomValues::GetPeriodOfUpdating();
    const int limit = std::numeric_limits<std::int16_t>::max();
    s.pending = std::min(limit, s.pending + n);
    const DWORD now = Now();
    if (period > 0 && now - s.lastStep < DWORD(period)) {
        return;
    }
    const int sum = s.pending;
    s.pending = 0;
    s.lastStep = now;
    w->DoStep(sum);
}

void TMultipleSimulationManager::Tick(int periods) {
    // Forget the minimized-step state of frames that are gone or restored.
    iconic.erase(std::remove_if(iconic.begin(), iconic.end(),
                                [this](const TIconicState& s) {
                                    return !IsRegistered(s.frame) || !s.frame->IsMinimized();
                                }),
                 iconic.end());
    UpdateRunFlags();
    if (stopped) {
        return;
    }
    const int n = StepValue(periods);
    // A step may close frames: walk a copy and skip those that left meanwhile.
    const std::vector<TSimulationFrame*> snapshot = GetFrames();
    for (TSimulationFrame* frame : snapshot) {
        if (IsRegistered(frame) && ShouldRun(frame)) {
            StepFrame(frame, n);
        }
    }
}

void TMultipleSimulationManager::ApplyRunSettings(bool resetRunMode) {
    if (resetRunMode) {
        runningAll = TSCCustomValues::GetIsRunningAll() != 0;
    }
    UpdateRunFlags();
}

void TMultipleSimulationManager::StopAll() {
    stopped = true;
    UpdateRunFlags();
}

void TMultipleSimulationManager::ContinueAll() {
    stopped = false;
    UpdateRunFlags();
}

void TMultipleSimulationManager::StepAll() {
    if (!stopped) {
        return;
    }
    const int n = StepValue(1);
    // The frames that would run if the manager were not stopped.
    stopped = false;
    std::vector<TSimulationFrame*> chosen;
    for (TSimulationFrame* frame : GetFrames()) {
        if (ShouldRun(frame)) {
            chosen.push_back(frame);
        }
    }
    stopped = true;
    for (TSimulationFrame* frame : chosen) {
        if (IsRegistered(frame)) {
            frame->GetSimulationWindow()->DoStep(n);
        }
    }
}

void TMultipleSimulationManager::RunAll() {
    runningAll = true;
    TSCCustomValues::SetIsRunningAll(1);
    UpdateRunFlags();
}

void TMultipleSimulationManager::RunActive() {
    runningAll = false;
    TSCCustomValues::SetIsRunningAll(0);
    UpdateRunFlags();
}

// The simulation managers. TSimulationManager keeps the simulation frames that are open and the
// managed MDI children; TMultipleSimulationManager runs several simulations at once: it steps
// them on each tick, answers the run commands and hands the hint device to the frames.
//
// Run settings (TSCCustomValues, read at construction and whenever the manager is told so):
// - speed: the ticks of the tick loop per second (10..80); a step is 50 ms of a simulation's
//   own time, so the default 20 runs the simulations in real time;
// - pseudoPassedTicks: above 0, the step value every tick passes to DoStep (1: one step per
//   tick however late it comes); 0 or below, the timer periods actually passed since the
//   previous tick (the simulations catch up after a delay);
// - periodOfUpdating: minimized frames are stepped at most once per this many milliseconds,
//   with the step values of the ticks they missed summed up; 0 or below: on every tick;
// - isRunningAll: non-zero runs every window (command 2011) from the start, 0 only the active
//   one (command 2012); the two commands write it back, so the choice outlives the run;
// - isRunningIcons: non-zero steps minimized frames too, 0 leaves them standing.
#pragma once

#include <cstdint>
#include <vector>

#include "win/windows.h"

class TModule;
class TManagedMDIChild;
class TSimulationFrame;
class TSimulationWindow;
class THintDeviceBase;
class TControlChangeListener;

// The simulation shown in the active frame.
struct TActiveSimulation {
    std::int16_t simNumber;
    TModule* module;
};

class TSimulationManager {
  public:
    TSimulationManager();
    virtual ~TSimulationManager();
    TSimulationManager(const TSimulationManager&) = delete;
    TSimulationManager& operator=(const TSimulationManager&) = delete;

    // Frames announce themselves when their window exists and leave before their simulation
    // window is destroyed. Registration order is stepping order.
    virtual void RegisterFrame(TSimulationFrame* frame);
    virtual void UnregisterFrame(TSimulationFrame* frame);
    const std::vector<TSimulationFrame*>& GetFrames() const { return frames; }
    bool IsRegistered(const TSimulationFrame* frame) const;

    // Every TManagedMDIChild of this manager, alive.
    void AddManagedChild(TManagedMDIChild* child);
    void RemoveManagedChild(TManagedMDIChild* child);
    const std::vector<TManagedMDIChild*>& GetManagedChildren() const { return managedChildren; }

  private:
    std::vector<TSimulationFrame*> frames;
    std::vector<TManagedMDIChild*> managedChildren;
};

class TMultipleSimulationManager : public TSimulationManager {
  public:
    TMultipleSimulationManager();
    ~TMultipleSimulationManager() override;

    // The hint receiver given to every simulation window opened from now on (and to the open
    // ones at once); null for none.
    void SetHintDevice(THintDeviceBase* device);
    THintDeviceBase* GetHintDevice() const { return hintDevice; }
    // The control-change listener given to every simulation window: the manager keeps no use
    // for the reports, so it ignores them.
    TControlChangeListener* GetControlChangeListener() const;

    // {number, module} of the simulation in the active frame, or null. The record stays valid
    // until the next call.
    virtual const TActiveSimulation* GetActiveSimulation();
    // The frame whose simulation is the active one, or null.
    virtual TSimulationFrame* GetActiveFrame();

    void RegisterFrame(TSimulationFrame* frame) override;

    // ---- The tick loop ------------------------------------------------------------------
    // One tick of the timer with the periods it counted: steps every frame that runs now.
    virtual void Tick(int periods);
    // Re-reads the run settings (run mode only when resetRunMode).
    virtual void ApplyRunSettings(bool resetRunMode);

    // ---- Run commands -------------------------------------------------------------------
    void StopAll();
    void ContinueAll();
    // One step of the frames that would run, passing the step value of one tick; only while
    // stopped.
    void StepAll();
    void RunAll();
    void RunActive();
    bool IsStopped() const { return stopped; }
    bool IsRunningAll() const { return runningAll; }

    // Whether the frame's simulation runs now (by the run mode and the minimized rule).
    bool ShouldRun(TSimulationFrame* frame);
    // Sets every window's running flag to what the run mode says (OnRun hears changes).
    void UpdateRunFlags();

    // The step value a tick of that many periods passes.
    static int StepValue(int periods);

  protected:
    // Milliseconds now, on the system clock.
    static DWORD Now();

  private:
    struct TIconicState {
        TSimulationFrame* frame;
        DWORD lastStep;
        int pending;
    };
    TIconicState& IconicState(TSimulationFrame* frame);
    // Steps one frame with n, respecting the minimized rule; false when it was not stepped.
    void StepFrame(TSimulationFrame* frame, int n);

    THintDeviceBase* hintDevice = nullptr;
    bool stopped = false;
    bool runningAll = true;
    TActiveSimulation activeRecord{0, nullptr};
    std::vector<TIconicState> iconic;
};

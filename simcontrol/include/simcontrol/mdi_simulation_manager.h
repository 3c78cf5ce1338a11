// TMDISimulationManager: the MDI client of the desktop as the manager of the simulations in
// its children. Its set-up starts the tick timer (one TMMTimer posting WM_MMTTICK to this
// window, speed ticks a second); the tick handler steps the simulations and
// acknowledges the timer. Its response table answers the run commands 2001, 2002, 2003, 2011,
// 2012 and their enablers: 2001 while running, 2002 and 2003 while stopped (2003 only with a
// simulation open), 2011 and 2012 always, the one of the current run mode checked.
#pragma once

#include <memory>

#include "owl/mdiclien.h"
#include "simcontrol/simulation_manager.h"

class TMMTimer;

class TMDISimulationManager : public TMDIClient, public TMultipleSimulationManager {
  public:
    // Milliseconds of the timer's resolution.
    static constexpr int kTimerResolution = 5;
    // The timer period in milliseconds for a speed in ticks per second, rounded.
    static int TickPeriod(unsigned speed);

    TMDISimulationManager();
    ~TMDISimulationManager() override;

    void SetupWindow() override;
    void CleanupWindow() override;

    // The active MDI child's simulation.
    TSimulationFrame* GetActiveFrame() override;
    // Restarts the timer with the current speed.
    void ApplyRunSettings(bool resetRunMode) override;
    bool IsTimerRunning() const;

    // A frame that refused to be created: deleted once the current message is handled.
    void DiscardFrame(TWindow* frame);

    // WM_MMTTICK: busy, one tick, ready.
    LRESULT EvMMTTick(WPARAM periods, LPARAM);
    LRESULT EvDiscardFrames(WPARAM, LPARAM);

  protected:
    void CmStopAll();
    void CmContinueAll();
    void CmStepAll();
    void CmRunAll();
    void CmRunActive();
    void CeStopAll(TCommandEnabler& ce);
    void CeContinueAll(TCommandEnabler& ce);
    void CeStepAll(TCommandEnabler& ce);
    void CeRunAll(TCommandEnabler& ce);
    void CeRunActive(TCommandEnabler& ce);

  private:
    void StartTimer();
    std::unique_ptr<TMMTimer> timer;
    std::vector<TWindow*> discarded;

    DECLARE_RESPONSE_TABLE(TMDISimulationManager);
};

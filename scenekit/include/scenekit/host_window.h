// THostWindow: the main window of every simulation. It is at once the simulation window of the
// host support library and the root object window of the experiment; it owns the registry of
// event handlers (and the handlers), holds the current, requested and previous mode, and
// performs one simulation step when the hosting program calls DoStep.
//
// A module derives its host from it; the host's constructor builds every window, object and
// handler of the experiment. Creating the system window hides the child windows that do not work
// in the current mode, creates them, sets up each child window's tree and then the host's.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hostlink/simulation_window.h"
#include "scenekit/ev_handler.h"
#include "scenekit/obj_window.h"

class THostWindow : public TSimulationWindow, public TObjWindow {
  public:
    // The largest client size of a host.
    static const TSize maxSize;

    // id keys the simulation's resources in module; size must not exceed maxSize.
    THostWindow(int id, const TSize& size, TModule* module);
    // Deletes every handler, then the object tree, then the simulation window part.
    ~THostWindow() override;

    // Names both bases offer: the object-tree meaning wins.
    using TObj::CompleteProcess;
    using TObj::PrintHint;
    using TObjWindow::GetId;
    using TObjWindow::GetModule;
    using TObjWindow::GetParent;
    using TObjWindow::MessageBox;
    using TObjWindow::Show;

    // ---- TSimulationWindow ----------------------------------------------------------------
    // One tick: stores the step value, steps the tree and every working child window through
    // one DC per window, refreshes the hint under a resting mouse, applies a pending mode.
    void DoStep(int step) override;
    TSize Size() const override { return size; }
    // The constant 4.
    int GetProperties() const override { return 4; }
    // The id of the parent of the object with that id, 0 when there is none.
    int GetParentIdOf(int id) override;
    // TObjWindow's set-up (child windows, then the host's tree), then TSimulationWindow's.
    void SetupWindow() override;

    // ---- TObjWindow and TWindow -----------------------------------------------------------
    void ChangeAppearance() override;
    void DoStep(TDC& dc) override { TObjWindow::DoStep(dc); }
    // Gives the focus to h (or the host) now when the frame is active, else when the frame is
    // next activated; true.
    bool KeepFocus(HWND h) override;
    // Hides by mode, then creates the system window.
    bool Create() override;
    void SetupObj() override;

    // ---- Registry and modes ---------------------------------------------------------------
    // Called by the TEvHandlerBase constructor; the host takes ownership. Before set-up only.
    void RegisterEvHandler(TEvHandlerBase* handler);
    const std::vector<std::unique_ptr<TEvHandlerBase>>& GetEvHandlers() const { return registry; }
    // Before set-up the mode becomes current at once; afterwards at the end of the next step.
    void SetMode(const TMode& mode);
    // Makes the requested mode current and announces the change.
    void PerformSetMode();

    const TMode& GetCurrentMode() const { return currentMode; }
    const TMode& GetRequestedMode() const { return requestedMode; }
    const TMode& GetPreviousMode() const { return previousMode; }

    // ---- State read by the objects of the tree --------------------------------------------
    int GetStepValue() const { return stepValue; }
    TModule* GetHostModule() const { return module; }
    // Set by mouse moves; cleared by the object that prints a hint.
    int GetHintPending() const { return hintPending; }
    void SetHintPending(int f) { hintPending = std::int16_t(f); }
    // Set by mouse presses; cleared by the object that activates the extended hint.
    int GetExtendedHint() const { return extendedHint; }
    void SetExtendedHint(int f) { extendedHint = std::int16_t(f); }
    // Source of the set-up numbers.
    int NextObjectNo() { return ++objectCounter; }

  private:
    std::vector<std::unique_ptr<TEvHandlerBase>> registry;
    std::int16_t hintPending = 0;
    std::int16_t extendedHint = 0;
    std::int16_t stepValue = 1;
    std::int16_t objectCounter = 0;
    TMode currentMode = TMode::modeAll;
    TMode requestedMode = TMode::modeAll;
    TMode previousMode = TMode::modeNothing;
    TSize size;
    TModule* module;

    DECLARE_RESPONSE_TABLE(THostWindow);
};

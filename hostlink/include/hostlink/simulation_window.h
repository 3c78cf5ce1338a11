// TSimulationWindow: the base of the main window of every simulation and its seam to the
// program that hosts it. The host sets the frame, the hint receiver and the control-change
// listener, steps the window and reads its size and properties; the window keeps the control
// registrars of its controls and the list of its popup panels, tracks the active simulation
// window of the process and cycles the focus through its frame and panels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hostlink/control_registrar.h"
#include "owl/geometry.h"
#include "owl/window.h"

class TDC;
class TPalette;
class TPopupSWChild;
class TSimulationFrameBase;
class THintReceiver;
class TControlChangeListener;

class TSimulationWindow : virtual public TWindow, public TControlRegistrars {
  public:
    // The active simulation window of the process, null when there is none.
    static TSimulationWindow* active;

    // No parent, no title, the host support library as resource module.
    TSimulationWindow();
    // Deactivates the window when it is the active one.
    ~TSimulationWindow() override;

    // Deactivates the window when it is the active one, then the platform's clean-up.
    void CleanupWindow() override;
    // One simulation step.
    virtual void DoStep(int step) = 0;
    // The client size the window wants.
    virtual TSize Size() const = 0;
    // A property value read by the host program.
    virtual int GetProperties() const = 0;
    // 1 when the window becomes the active simulation window, 0 when it stops being it.
    virtual void OnActivate(int /*active*/) {}
    // The running flag changed.
    virtual void OnRun(int /*running*/) {}
    // The host program advises a palette.
    virtual void AdvisedPaletteIs(const TPalette* /*palette*/) {}
    // The id of the parent of the object with that id; 0 here.
    virtual int GetParentIdOf(int /*id*/) { return 0; }
    virtual void Save() const {}
    virtual void Load() {}
    // The platform's set-up (children, panels among them, are created); with panels, the
    // panel accelerators and the frame's system-menu items; then default control names.
    void SetupWindow() override;

    // ---- Notifications to the hint receiver and the control-change listener -------------
    // Each does nothing when its receiver is not set.
    void PrintHint(const char* text);
    void ActivateExtendedHint(int id);
    void CompleteProcess();
    // final: 1 for a finished change, 0 for an interim one.
    void FCChanged(int id, double value, int final);
    void ICChanged(int id, short value, int final);
    void PCChanged(int id, const TPoint& value, int final);
    void BCChanged(int id, int value, int final);
    void SCChanged(int id, std::string value, int final);

    // ---- Activation and running ----------------------------------------------------------
    // Makes this the active simulation window; the previous one hears OnActivate (0) first.
    void Activate();
    // The active window, if any, stops being active.
    static void Deactivate();
    // Deactivates the active window when it no longer has the focus.
    static void UpdateActivation();
    bool IsActive() const { return active == this; }
    // The frame is active, or the focus is in the window, in one of its panels or in a
    // descendant of either.
    int HasFocus() const;
    // Calls OnRun when the value changes.
    void Run(int running);
    int IsRunning() const { return runningFlag; }
    // Enables or disables the window and its panels for the user; while disabled the window
    // cannot be re-enabled by the system.
    void EnableUserControl(int enable);
    int IsUserControlEnabled() const { return userControl; }

    TSimulationFrameBase* GetFrame() const { return frame; }
    THintReceiver* GetHintReceiver() const { return hintReceiver; }
    TControlChangeListener* GetControlChangeListener() const { return controlChangeListener; }

    // ---- Popup panels, in construction order ---------------------------------------------
    unsigned GetPopupsNum() const { return unsigned(popups.size()); }
    // The panel whose system window is hWnd, or null.
    TPopupSWChild* GetPopup(HWND hWnd) const;
    // The client size of panel i; precondition "_i < GetPopupsNum ()".
    TSize GetPopupSize(unsigned i) const;
    // Moves panel i to the screen point p with its creation size; same precondition.
    void SetPopupPosition(unsigned i, const TPoint& p);
    void ShowPopups(int show);
    // Every panel to the top of the z-order, the active one last.
    void BringPopupsToTop();
    void MovePopups();
    void UpdatePopupsTitles();
    // Paints the window and its visible child windows (not the panels) into dc as if the
    // window's top-left corner stood at origin.
    void RenderView(TDC& dc, const TPoint& origin) const;

    // Written directly by the owner of the window; null at construction.
    TSimulationFrameBase* frame = nullptr;
    THintReceiver* hintReceiver = nullptr;
    TControlChangeListener* controlChangeListener = nullptr;

  protected:
    void EvEnable(bool enabled);
    void EvMove(TPoint& clientOrigin);
    // Activate the first panel, the last panel; put every panel back at its default offset.
    void CmNextFrame();
    void CmPrevFrame();
    void CmResetPopups();

  private:
    friend class TPopupSWChild;
    // Called by the panel's constructor.
    void AddPopup(TPopupSWChild* popup);
    // Appends the panel commands to the frame's system menu unless they are there already.
    void AddFrameMenuItems();

    std::int16_t runningFlag = 1;
    // Not owned: the panels are child windows and die with the window.
    std::vector<TPopupSWChild*> popups;
    std::int16_t userControl = 1;

    DECLARE_RESPONSE_TABLE(TSimulationWindow);
};

// The simulation frames.
// - TSimulationClass: one simulation of a module: loads the module (TEnvironment::startPath +
//   name, or the name when absolute), makes the simulation window with CREATESIMULATIONWINDOW
//   and reads its resource id, title and icon. It owns the module; the window belongs to the
//   frame it is given to.
// - TSimulationFrame: TSimulationClass joined to the frame base of the simulation windows.
// - TSeparateSimulationFrameBase: a frame of its own for each simulation: it plugs the frame,
//   the manager's hint device and the control-change listener into the window, joins the
//   manager when created, and destroys the window before it frees the module.
// - TMDISimulationFrame: that frame as an MDI child of the desktop client.
//
// A module that cannot be loaded, or that makes no window, is reported in a message box owned
// by the parent when the frame is constructed. Such a frame is invalid (IsValid false): its
// Create() makes no window and returns false, and the manager deletes the object once the
// current message is handled, so no frame is left behind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hostlink/simulation_frame_base.h"
#include "simcontrol/managed_mdi_child.h"

class TIcon;
class TModule;
class TSimulationWindow;
class TMDIClient;
class TSimulationManager;

class TSimulationClass {
  public:
    enum class TFailure { None, NoModule, NotASimulationModule, NoWindow };

    TSimulationClass(const char* moduleName, std::int16_t simNumber);
    virtual ~TSimulationClass();
    TSimulationClass(const TSimulationClass&) = delete;
    TSimulationClass& operator=(const TSimulationClass&) = delete;

    bool IsValid() const { return failure == TFailure::None; }
    TFailure GetFailure() const { return failure; }
    // The text of the failure for the user (code page 1251), empty when valid.
    std::string FailureText() const;

    const std::string& GetModuleName() const { return moduleName; }
    std::int16_t GetSimNumber() const { return simNumber; }
    std::int16_t GetResId() const { return resId; }
    TModule* GetSimulationModule() const { return module.get(); }
    const std::string& GetTitle() const { return title; }
    // The simulation's icon, or simcontrol's default one.
    TIcon* GetIcon() const { return icon.get(); }
    TSimulationWindow* GetSimulationWindow() const { return window; }

  protected:
    // Destroys the window (code of the module) while the module is still loaded.
    void DestroySimulationWindow();

    std::string moduleName;
    std::int16_t simNumber;
    std::int16_t resId = 0;
    std::unique_ptr<TModule> module;
    std::string title;
    std::unique_ptr<TIcon> icon;
    TSimulationWindow* window = nullptr;  // owned by the frame as its client once given to it
    TFailure failure = TFailure::None;
};

class TSimulationFrame : public TSimulationClass, public TSimulationFrameBase {
  public:
    TSimulationFrame(const char* moduleName, std::int16_t simNumber);
    ~TSimulationFrame() override;

    // A frame that holds a simulation: the window's frame is this one.
    void Activate(int activate) override;
    bool IsActive() const override;
    bool IsOrdinaryFrame() const override { return true; }

    // Minimized frames are stepped by the minimized rule of the manager.
    bool IsMinimized() const;
};

class TSeparateSimulationFrameBase : public TSimulationFrame {
  public:
    TSeparateSimulationFrameBase(const char* moduleName, std::int16_t simNumber);
    ~TSeparateSimulationFrameBase() override;

    // Refused (false) for an invalid frame, which the manager then deletes.
    bool Create() override;
    void SetupWindow() override;
    void CleanupWindow() override;

    // The manager of the parent client, or null.
    TSimulationManager* GetSimulationManager() const;

  protected:
    // Shows the failure text in a message box owned by the parent.
    void ReportFailure(TWindow* owner) const;
};

class TMDISimulationFrame : public TSeparateSimulationFrameBase, public TManagedMDIChild {
  public:
    TMDISimulationFrame(TMDIClient& parent, const char* moduleName, std::int16_t simNumber);
    ~TMDISimulationFrame() override;

    bool Create() override;
    void SetupWindow() override;
    void CleanupWindow() override;
    // The active MDI child of the client.
    void Activate(int activate) override;
    bool IsActive() const override;

    void EvMDIActivate(HWND hWndActivated, HWND hWndDeactivated);
    // The simulation's popup panels keep their offsets from its window when the frame moves.
    void EvMove(TPoint& clientOrigin);
    // A minimized frame shows its simulation's icon instead of its window.
    void EvSize(uint sizeType, TSize& size);
    void EvPaint();
    bool EvEraseBkgnd(HDC hDC);

    DECLARE_RESPONSE_TABLE(TMDISimulationFrame);
};

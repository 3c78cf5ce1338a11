// THintDeviceBase: where the simulation windows' hints go. PrintHint shows a short hint;
// ActivateExtendedHint opens the help file of the simulation control (simcontrol.HLP in the
// start directory) at the hint's context number. THintDevice is that device as the status
// bar of the desktop: the hint appears in the bar's text gadget.
#pragma once

#include <string>

#include "hostlink/hint_receiver.h"
#include "owl/statusba.h"

class TSimulationWindow;
class TWindow;

class THintDeviceBase : public THintReceiver {
  public:
    virtual ~THintDeviceBase() = default;

    // Shows the text (null shows nothing); a repeated text is not shown again.
    void PrintHint(const char* text) override;
    // WinHelp with HELP_CONTEXT id on the help file, owned by the simulation window (or the
    // device's own window when the simulation window has none).
    void ActivateExtendedHint(int id, TSimulationWindow* window) override;

    // The text shown last.
    const std::string& GetLastHint() const { return lastHint; }
    // The help file the extended hints open: TEnvironment::commonHlpFullName, or the bare
    // file name while no environment has set the start directory.
    static std::string HelpFile();

  protected:
    // Puts the text on the device.
    virtual void ShowHint(const char* text) = 0;
    // The window that owns the help window when the simulation window cannot.
    virtual HWND HelpOwner() const { return nullptr; }

  private:
    std::string lastHint;
    bool shown = false;
};

class THintDevice : public TStatusBar, public THintDeviceBase {
  public:
    explicit THintDevice(TWindow* parent);

  protected:
    // The bar's text: shown in the text gadget while no menu or gadget hint covers it.
    void ShowHint(const char* text) override;
    HWND HelpOwner() const override;
};

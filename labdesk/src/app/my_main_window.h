// TMyMainWindow: the main frame: the desktop client, the status bar that shows the hints, the
// control bar, and the placement kept in the program's profile section.
#pragma once

#include <memory>

#include "owl/decmdifr.h"
#include "owl/gdiobjec.h"

class TControlBar;
class THintDevice;
class TMyWWM;

class TMyMainWindow : public TDecoratedMDIFrame {
  public:
    explicit TMyMainWindow(const char* caption);
    ~TMyMainWindow() override;

    // The desktop window's close button closes this frame.
    void SetupWindow() override;
    // Writes the placement and whether the frame is maximized.
    void CleanupWindow() override;

    void CmAbout();
    void CmExit();

    TMyWWM& GetManager() const { return *Manager; }
    THintDevice* GetHintDevice() const { return HintDevice; }
    TControlBar* GetControlBar() const { return ControlBar; }
    TIcon* GetIcon() const { return Icon.get(); }

    // The hint of a menu selection: the command's own, none for a separator or the system
    // menu, for a popup the string one below its first item unless that id is a command of the
    // menu itself (whose hint it would show). 0 for none.
    static int MenuHintId(HMENU menuBar, UINT_PTR item, uint flags);

  protected:
    LRESULT EvMenuSelectMsg(WPARAM wParam, LPARAM lParam);

  private:
    TMyMainWindow(const char* caption, TMyWWM* manager);

    TMyWWM* Manager;
    THintDevice* HintDevice = nullptr;
    TControlBar* ControlBar = nullptr;
    std::unique_ptr<TIcon> Icon;

    DECLARE_RESPONSE_TABLE(TMyMainWindow);
};

// TPopupSWChild: the base of a popup panel of a simulation window. The panel keeps an offset
// from its window's top-left corner and follows the window when it moves; its default offset is
// a point control (id 0) of the window. The panels of a window form a ring with the window's
// frame for Ctrl+Tab and Ctrl+Shift+Tab.
#pragma once

#include <cstdint>

#include "hostlink/control_bases.h"
#include "owl/geometry.h"
#include "owl/window.h"

class TSimulationWindow;

class TPopupSWChild : public TPointControlBase, virtual public TWindow {
  public:
    // Registers the point control, takes the window's resource module and the panel
    // accelerators, and joins the window's panel list. Precondition "_sw". The deriving class
    // supplies the parent, style and size of the platform window.
    TPopupSWChild(TSimulationWindow* window, const TPoint& defaultOffset);
    ~TPopupSWChild() override;

    // The point control: the default offset.
    void Set(const TPoint& p) override;
    TPoint Get() const override { return defaultOffset; }
    int IsCorrect(const TPoint&) const override { return 1; }

    // To the window's screen top-left + the current offset, when not there already.
    virtual void Move();
    // Back to the default offset.
    virtual void MoveToDefaultPos();
    // The caption becomes the title of the parent window.
    virtual void UpdateTitle();
    // The panel's own wish to be visible; shown only while the window allows it as well.
    virtual void ShowWindow(int command);
    // Title, position, the platform's creation, the system-menu items and, when unnamed, the
    // first free name "frame<n>".
    bool Create() override;

    // The window's side of visibility.
    void ShowPopup(int show);
    int IsShown() const { return shownFlag; }
    int IsVisibleFlag() const { return visibleFlag; }
    const TPoint& GetDefaultOffset() const { return defaultOffset; }
    const TPoint& GetCurrentOffset() const { return currentOffset; }
    TSimulationWindow* GetSimulationWindow() const { return simulationWindow; }

    // When active, the simulation window and the frame's Activate (0); returns 0 (not
    // handled) and leaves result as it was.
    int DoNCActivate(int active, int& result);
    // 496 and 752 (low four bits ignored) run CmNextFrame and CmPrevFrame and answer 1; any
    // other command answers 0.
    int DoSysCommand(unsigned command, TPoint& point);

    void CmNextFrame();
    void CmPrevFrame();

  protected:
    void EvEnable(bool enabled);
    void EvMove(TPoint& clientOrigin);
    bool EvNCActivate(bool active);
    void EvSysCommand(uint cmdType, TPoint& point);

  private:
    // This panel's place in a copy of the window's panel list, or -1.
    int IndexInWindow() const;
    void AddSystemMenuItems();
    void NameIfUnnamed();

    std::int16_t shownFlag = 1;
    std::int16_t visibleFlag = 1;
    TPoint defaultOffset;
    TPoint currentOffset;
    TSimulationWindow* simulationWindow;

    DECLARE_RESPONSE_TABLE(TPopupSWChild);
};

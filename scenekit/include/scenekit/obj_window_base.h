// TObjWindowBase: the object part of an object window. It links the window into the tree of
// object windows, hides, shows and greys it by mode, and moves the keyboard focus away from it
// when it disappears. Child windows are not owned here (their parent window owns them).
#pragma once

#include <cstdint>
#include <vector>

#include "scenekit/obj.h"

class TWindow;

class TObjWindowBase : public TObj {
  public:
    // self is the window whose TObj part this is; a parent window registers the new window.
    TObjWindowBase(TObjWindow* parent, int id, TWindow* windowPart, TObjWindow* self,
                   const TPoint& refPoint);
    ~TObjWindowBase() override;

    // Also shows or hides the system window when it exists.
    void EnableWork(int on) override;
    void Update_ParentsEnableWork_ForChildren() override;

    // Appends a child window (before set-up).
    using TObj::RegisterChild;
    void RegisterChild(TObjWindowBase* child);
    const std::vector<TObjWindowBase*>& GetChildWindows() const { return childWindows; }

    TWindow* GetWindowPart() const { return windowPart; }
    TObjWindow* GetParentWindow() const { return parentWindow; }

    // The grey modes meet the host's current mode, or the grey flag is set.
    bool IsGrayed() const;
    // Greys (1) or ungreys (0) the window regardless of the grey modes.
    void Gray(int g);
    void RfGray(const TEvInfoBase* info);  // int payload

    // On creation style bits, before the windows exist: children that do not work now are
    // created hidden, greyed windows disabled.
    void HideChildrenInitially();
    void HideIfNeed();
    void ShowIfNeed();
    void MoveFocusToNextTabItem();
    void RestoreFocus();

    // The object tree, then every working child window through a DC of its own.
    void DoStepAll(TDC& dc);
    // OnModeChange of the object tree, then of every child window.
    void OnModeChange();
    // The window or one of its objects, else the first child window that finds it.
    TObj* GetObjWithId(int id);

    // Modes in which the window is greyed; modes OR-ed in before creation.
    TMode grayModes = TMode::modeNothing;

  private:
    bool IsHost() const;
    // Shows a window that is hidden, without activating it, and paints it at once.
    void ShowAndUpdate();

    std::int16_t grayFlag = 0;
    TWindow* windowPart;
    TObjWindow* parentWindow;
    std::vector<TObjWindowBase*> childWindows;
};

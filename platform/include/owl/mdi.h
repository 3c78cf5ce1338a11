// TMDIFrame: the main window of an MDI application, with an MDI client and its children;
// commands go to the active child and the client before the frame.
#pragma once

#include "owl/framewin.h"
#include "owl/mdichild.h"
#include "owl/mdiclien.h"

class TMDIFrame : virtual public TFrameWindow {
  public:
    // The client becomes the frame's client window; the frame owns it. The window menu is the
    // popup of the menu that holds CM_CASCADECHILDREN (or another Window menu command).
    TMDIFrame(const char* title, TResId menuResId, TMDIClient& clientWnd = *new TMDIClient,
              TModule* module = nullptr);
    ~TMDIFrame() override;

    TMDIClient* GetClientWindow() const override;
    // Also gives the client the new menu's window menu (WM_MDISETMENU once it exists).
    bool SetMenu(HMENU newMenu) override;
    // The popup of the menu that holds one of the Window menu commands, or null.
    static HMENU FindWindowMenu(HMENU menu);

    LRESULT DefWindowProc(uint msg, WPARAM wParam, LPARAM lParam) override;
    // A command starts at the focus; when the focus is outside the client, at the active child
    // (or the client) instead.
    LRESULT EvCommand(uint id, HWND hWndCtl, uint notifyCode) override;
    void EvCommandEnable(TCommandEnabler& commandEnabler) override;
    // Command enabling, then the window list's items enabled again.
    void EvInitMenuPopup(HMENU hPopupMenu, uint index, bool sysMenu);

  protected:
    TMDIFrame();
    void Init(TResId menuResId);
    // Where a menu command starts.
    HWND CommandStart() const;

    DECLARE_RESPONSE_TABLE(TMDIFrame);
};

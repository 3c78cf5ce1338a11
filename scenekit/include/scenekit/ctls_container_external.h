// TExternalCtlsContainer: the root of a group of controls and the one window of the group that
// takes the keyboard focus. It hands focus and keys on to its items; keys are blocked while a
// control of the group is dragged with the mouse.
#pragma once

#include "scenekit/ctls_container.h"

class TExternalCtlsContainer : public TCtlsContainer {
  public:
    TExternalCtlsContainer(TWindow* parent, const TRect& rect);
    ~TExternalCtlsContainer() override;

    void KeyPressed(uint key) override;
    void KeyReleased(uint key) override;

    void EnableKeys(bool enable) { keysEnabled = enable ? 1 : 0; }
    bool KeysEnabled() const { return keysEnabled != 0; }

  protected:
    TExternalCtlsContainer();
    void Init(TWindow* parent, const TRect& rect);

    void EvSetFocus(HWND lost);
    void EvKillFocus(HWND gets);
    void EvKeyDown(uint key, uint repeatCount, uint flags);
    void EvKeyUp(uint key, uint repeatCount, uint flags);
    uint EvGetDlgCode(MSG* msg);

    short keysEnabled = 1;

    DECLARE_RESPONSE_TABLE(TExternalCtlsContainer);
};

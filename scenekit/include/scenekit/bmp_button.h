// TBmpButton: a push button drawn from bitmaps that repeats while held. The press raises
// EventMove at once; the owner's ticks repeat it after 250 ms, then every 50 ms; the release,
// or sliding off the button, raises EventStop. It never takes the focus look.
#pragma once

#include "scenekit/bmp.h"
#include "scenekit/mouse_ctl.h"

class TModule;

class TBmpButton : public TMouseCtl {
  public:
    TBmpButton(TWindow* parent, TExternalCtlsContainer* owner, const TPoint& position, int upId,
               int pressedId, int disabledId, TModule* module);
    ~TBmpButton() override;

    void GainFocus() override {}
    void KillFocus() override {}
    void EventTick(long time) override;
    void MouseButtonDown(const TPoint& point) override;
    void MouseButtonUp(const TPoint& point) override;
    void MouseMove(const TPoint& point) override;
    void ShowEnabled(TDC& dc) override;
    void ShowDisabled(TDC& dc) override;

    // Shows the bitmap id of the module.
    void ChangePointer(TDC& dc, int id);

    bool IsPressed() const { return pressed != 0; }
    int GetFaceId() const { return faceId; }
    const TBmp& GetFace() const { return face; }

  protected:
    void DrawBmp(TDC& dc);
    // The pressed or up face on a client DC.
    void ShowPressed(bool isPressed);

    TBmp face;
    short upId;
    short pressedId;
    short disabledId;
    TModule* module;
    short pressed = 0;
    short restart = 0;
    long lastTick = 0;
    short delay = 250;
    int faceId;
};

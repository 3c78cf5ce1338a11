// TCtlBase: a self-drawn control of the library's own toolkit. It paints one of four looks
// (enabled, disabled, focused, hidden), blinks while focused on the owner's ticks and reports
// value changes through EventMove / EventStop. Focus and keys reach it only through its
// owner, the external container of its group.
#pragma once

#include "owl/geometry.h"
#include "owl/window.h"

class TDC;
class TExternalCtlsContainer;

class TCtlBase : virtual public TWindow {
  public:
    TCtlBase(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect);
    ~TCtlBase() override;

    // 1 shown, 0 hidden (a look, not the window's visibility); repaints when the window exists.
    virtual void SetState(int state);
    // The reaction to WM_ENABLE: shows the enabled or disabled look.
    virtual void Enable(int enable);
    virtual void GainFocus();
    virtual void KillFocus();
    // Time in milliseconds; drives the focus blink.
    virtual void EventTick(long time);
    virtual void KeyPressed(uint key);
    virtual void KeyReleased(uint key);
    virtual void KeyChar(uint ch);
    // PaintBackground, then the look of the current state.
    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // The value is changing / the change is finished.
    virtual void EventMove();
    virtual void EventStop();
    virtual void PaintBackground(TDC& dc);
    virtual void ShowEnabled(TDC& dc);
    virtual void ShowDisabled(TDC& dc);
    virtual void ShowFocused(TDC& dc);
    virtual void ShowHidden(TDC& dc);

    TExternalCtlsContainer* GetOwner() const { return owner; }
    bool IsFocused() const { return focused != 0; }
    bool IsHidden() const { return hidden != 0; }
    int GetBlinkPhase() const { return blinkPhase; }

  protected:
    // For derived classes (TWindow is a virtual base): construct, then Init.
    TCtlBase();
    void Init(TWindow* parent, TExternalCtlsContainer* owner, const TRect& rect);
    void SetOwner(TExternalCtlsContainer* ecc) { owner = ecc; }

    void EvEnable(bool enabled);
    // Focus and blink looks are drawn only on an existing, enabled window.
    bool ShowsFocusLooks() const;

    short focused = 0;
    short blinkPhase = 0;
    TExternalCtlsContainer* owner = nullptr;
    short hidden = 0;

    DECLARE_RESPONSE_TABLE(TCtlBase);
};

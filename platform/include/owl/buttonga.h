// TButtonGadget: a bar button showing a bitmap glyph. A click (press and release over it)
// posts its command to the frame; a repeating button sends it on the press and then while it
// is held. Command enablers decide in idle processing whether it is enabled (and, for the
// exclusive and non-exclusive kinds, whether it is down).
#pragma once

#include <memory>
#include <string>

#include "owl/cmdenabl.h"
#include "owl/gadget.h"
#include "owl/gdiobjec.h"
#include "owl/resid.h"

class TButtonGadget : public TGadget {
  public:
    // Command: pops up after each click. Exclusive: stays down, and pops up the exclusive
    // buttons next to it. NonExclusive: each click toggles it.
    enum TType { Command, Exclusive, NonExclusive };
    enum TState { Up, Down, Indeterminate };
    enum TShadowStyle { SingleShadow = 1, DoubleShadow = 2 };

    // The glyph is the bitmap resource of the gadget window's module (the program's module when
    // the window has none). A missing bitmap leaves an empty face.
    TButtonGadget(TResId glyphResId, int id, TType type = Command, bool enabled = false,
                  TState state = Up, bool repeat = false);
    ~TButtonGadget() override;

    void SetButtonState(TState state);
    TState GetButtonState() const { return State; }
    TType GetButtonType() const { return Type; }
    bool GetRepeat() const { return Repeat; }
    // The mouse holds the button down over it now.
    bool IsPressed() const { return Pressed; }
    void SetShadowStyle(TShadowStyle style);
    void SetNotchCorners(bool notch = true);
    const TBitmap* GetGlyph() const { return Glyph.get(); }

    // Asks the frame for the command's enabler; when nobody answers, the button is enabled
    // exactly when a window on the command route (or the application) handles the command.
    void CommandEnable() override;
    void SysColorChange() override;
    void SetEnabled(bool enabled) override;
    void GetDesiredSize(TSize& size) override;

    // Delays of a repeating button: the first repetition, then the period.
    static constexpr uint RepeatDelayMs = 400;
    static constexpr uint RepeatPeriodMs = 100;

  protected:
    void Inserted() override;
    void Paint(TDC& dc) override;
    void MouseEnter(uint modKeys, TPoint& point) override;
    void MouseLeave(uint modKeys, TPoint& point) override;
    void LButtonDown(uint modKeys, TPoint& point) override;
    void MouseMove(uint modKeys, TPoint& point) override;
    void LButtonUp(uint modKeys, TPoint& point) override;
    void TimerTick() override;

    // Changes the state as the type asks and posts WM_COMMAND to the gadget window's parent.
    virtual void Activate(TPoint& point);
    virtual void BeginPressed(TPoint& point);
    virtual void CancelPressed(TPoint& point);

    void PaintFace(TDC& dc, const TRect& face, bool down);
    void PaintGlyph(TDC& dc, const TRect& face, bool down);

    std::string ResName;  // a named resource, kept alive
    TResId ResId;
    std::unique_ptr<TBitmap> Glyph;
    TType Type;
    TState State;
    bool Repeat;
    bool Pressed = false;
    bool FirstRepeat = false;
    TShadowStyle ShadowStyle = DoubleShadow;
    bool NotchCorners = true;
};

// The enabler a button gadget sends: Enable sets the gadget's enabled state, SetCheck its state.
class TButtonGadgetEnabler : public TCommandEnabler {
  public:
    TButtonGadgetEnabler(HWND receiver, TButtonGadget& gadget);

    void Enable(bool enable = true) override;
    void SetCheck(int check) override;

  protected:
    TButtonGadget& Gadget;
};

// TActionButton: a command button with rounded corners whose value is whether it is held down.
// Holding and letting go are reported (BCChanged, evChoice / evSet); a click is not.
#pragma once

#include <cstdint>

#include "scenekit/command_button.h"

class TActionButton : public TCommandButton {
  public:
    TActionButton(TObjWindow* parent, int id, const TRect& rect, int faceId, int pressedId,
                  int isDefault, TModule* module);

    void DrawButtonRelief(TDC& dc, const TRect& rect, int pressed) const override;
    // Windows reports the button pressed or released.
    void ODASelect(DRAWITEMSTRUCT& drawInfo) override;
    // The held state by the program: redraws at once and raises, without BCChanged.
    void Set(int value) override;
    int Get() const override { return held; }

  protected:
    // Only the default processing.
    void EvClicked() override;

  private:
    void RaiseHeld();

    std::int16_t held = 0;
};

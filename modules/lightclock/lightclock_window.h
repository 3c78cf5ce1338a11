// TLightclockWindow: the scene of the light clocks on black: the frame at rest on the left,
// the moving frame on the right, a dotted border between them.
#pragma once

#include "scenekit/buf_window.h"

class TLightclockRgn;

class TLightclockWindow : public TBufWindow {
  public:
    explicit TLightclockWindow(TObjWindow* parent);

    void Show(TDC& dc) const override;
    // Repaints whole at a mode change, except where the picture must stay: a pause, a run
    // going on from a pause, and the choice after a run.
    void ChangeAppearance() override;

    TLightclockRgn* GetRestClock() const { return restClock; }
    TLightclockRgn* GetMovingClock() const { return movingClock; }

  private:
    TLightclockRgn* restClock;
    TLightclockRgn* movingClock;
};

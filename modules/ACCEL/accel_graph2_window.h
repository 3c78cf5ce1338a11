// TAccelGraph2Window: the graph of the velocity v(t) (blue) that grows by one segment every
// running tick; in the choice mode its marker alone shows v0 on the value axis.
#pragma once

#include "scenekit/buf_window.h"

class TEvInfoBase;
class TStateMarker;

class TAccelGraph2Window : public TBufWindow {
  public:
    explicit TAccelGraph2Window(TObjWindow* parent);
    ~TAccelGraph2Window() override;

    // A mode change keeps the curve.
    void ChangeAppearance() override {}
    // DrawStep while the host runs.
    void DoStep(TDC& dc) override;
    void DrawStep(TDC& dc);
    void DrawVelocitySegment(TDC& dc);

    void RfSetVelocity(const TEvInfoBase* info);         // double
    void RfSetInitialVelocity(const TEvInfoBase* info);  // double
    void RfSetTime(const TEvInfoBase* info);             // double
    void RfRestart(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);

    TStateMarker* GetVelocityMarker() const { return velocityMarker; }

  private:
    // The row of a velocity: the scaled value rounded to whole pixels.
    int Row(double v) const;
    // The marker at t = 0 on v0, the window repainted.
    void RestartCurve();

    double scale;
    double velocity;
    double time = 0.0;
    double initialVelocity;
    TStateMarker* velocityMarker;
};

// TCartArea: the scene of the carts simulation: a buffered window with the track and the two
// carts. On every step of a run it moves the carts by the collision step, redraws the strip they
// move in and reports the carts' states when a velocity changed.
#pragma once

#include <cstdint>

#include "cart_collision.h"
#include "scenekit/buf_window.h"

class TCart;
class TEvInfoBase;

class TCartArea : public TBufWindow {
  public:
    explicit TCartArea(TObjWindow* parent);
    ~TCartArea() override;

    // The white field, the track and the frame; the carts follow as children.
    void Show(TDC& dc) const override;
    // One step of the run; nothing in the initial mode or a pause.
    void DoStep(TDC& dc) override;

    TCart* GetCart1() const { return cart1; }
    TCart* GetCart2() const { return cart2; }
    int IsElastic() const { return elastic; }
    int IsCoupled() const { return coupled; }
    const TCartsTrack& GetTrack() const { return track; }

    void RfRun(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    // The carts at their start positions with their start velocities, the initial mode.
    void RfReset(const TEvInfoBase* info);
    void RfSetKind(const TEvInfoBase* info);  // int: 0 elastic, 1 inelastic

    // evCart1Values and evCart2Values with the carts' states.
    void RaiseValues();

  private:
    TCart* cart1;
    TCart* cart2;
    std::int16_t elastic = 1;
    std::int16_t coupled = 0;
    TCartsTrack track;
    TRect strip;
    TRect trackRect;
    double start1;
    double start2;
};

// TAccelPictureWindow: the scene of the constant-acceleration simulation: a black strip with a
// coordinate axis along which the walking person moves. It owns the motion, advances it once a
// tick while the host runs, places the person and raises v, x, s and t; on the tick after the
// person's centre left the strip it restarts in the choice mode and reports the end of the
// process. In the choice mode the handles at the tips of the person's arrows set v0 and a.
#pragma once

#include "accel_convertor.h"
#include "accel_motion.h"
#include "scenekit/buf_window.h"

class TAccelMan;
class TDraggableHandle;
class TEvInfoBase;

class TAccelPictureWindow : public TBufWindow {
  public:
    explicit TAccelPictureWindow(TObjWindow* parent);
    ~TAccelPictureWindow() override;

    // The motion step.
    void DoStep(TDC& dc) override;
    // The person of the sign of v0 at the strip's centre, the window repainted.
    void ShowStartPosition();

    // Responses.
    void RfRun(const TEvInfoBase* info);
    void RfStop(const TEvInfoBase* info);
    void RfInit(const TEvInfoBase* info);
    void RfSetVelocity(const TEvInfoBase* info);       // double, the v0 band
    void RfDragVelocity(const TEvInfoBase* info);      // TPoint, the velocity handle
    void RfSetAcceleration(const TEvInfoBase* info);   // double, the a band
    void RfDragAcceleration(const TEvInfoBase* info);  // TPoint, the acceleration handle

    const TAccelMotion& GetMotion() const { return motion; }
    TAccelMan* GetLeftMan() const { return leftMan; }
    TAccelMan* GetRightMan() const { return rightMan; }
    TAccelMan* GetCurrentMan() const { return currentMan; }
    TDraggableHandle* GetVelocityHandle() const { return velocityHandle; }
    TDraggableHandle* GetAccelerationHandle() const { return accelerationHandle; }

  private:
    // The person of the sign of v0, enabled at frame 0; v0 = 0 changes nothing.
    void ChooseStartMan();
    // The person of the sign of v, without a frame reset; v = 0 changes nothing.
    void ChooseManBySign(double v);
    // The choice mode's start: both persons off, the one of v0 on at frame 0, t, x, s = 0 and
    // v = v0 raised, the person at the centre, the window repainted.
    void ResetToStart();
    void RaiseValues();
    // Pixels of a handle's offset from the centre, rounded to an even number.
    double EvenOffset(const TPoint& p) const;

    TDraggableHandle* velocityHandle;
    TDraggableHandle* accelerationHandle;
    TAccelConvertor velocityConvertor;
    TAccelConvertor accelerationConvertor;
    TAccelMan* leftMan;
    TAccelMan* rightMan;
    TAccelMan* currentMan;
    TAccelMotion motion;
};

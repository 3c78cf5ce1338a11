// TAccelMan: the walking person, a transparent frame animation with a velocity arrow and an
// acceleration arrow above its centre, each with a vector label. The stride runs faster the
// faster the person walks; every running tick it repaints the whole scene.
#pragma once

#include <cstdint>
#include <string>

#include "scenekit/movie_transparent.h"

class TAccelArrowTextDecoration;
class TEvInfoBase;
class TObjWindow;
class TThickArrow;

class TAccelMan : public TTranMovie {
  public:
    // The frames of bitmap id (mask id + 1), its rectangle and descriptor; left edge at left.
    TAccelMan(TObj* parent, int id, double left, double velocity);
    ~TAccelMan() override;

    // The current frame, then the velocity arrow set to v.
    void Show(TDC& dc) const override;
    // The walking animation, then the scene repainted; the tick count held at 0 when the host
    // does not run.
    void DoStep(TDC& dc) override;
    // The next frame of the walk: past frame 14 back to 0, or to 8 once the start is played.
    void Next() override;

    // The left edge in the scene; the reference point (Round(left), 5).
    void SetLeft(double left);

    void RfSetVelocity(const TEvInfoBase* info);      // double
    void RfSetAcceleration(const TEvInfoBase* info);  // double

    double GetVelocity() const { return velocity; }
    double GetAcceleration() const { return acceleration; }
    double GetLeft() const { return left; }
    double GetTickCount() const { return tickCount; }
    double GetTicksPerFrame() const { return ticksPerFrame; }
    double GetMaxVelocity() const { return maxVelocity; }
    int GetFirstPass() const { return firstPass; }
    TThickArrow* GetVelocityArrow() const { return velocityArrow; }
    TThickArrow* GetAccelerationArrow() const { return accelerationArrow; }

  private:
    void UpdateMaxVelocity();

    std::string velocityLabel;
    std::string accelerationLabel;
    TObjWindow* window;
    std::int16_t firstPass = 1;
    std::int16_t windowWidth;
    double left;
    double velocity;
    double acceleration;
    double tickCount = 0.0;
    double ticksPerFrame = 0.0;
    double maxVelocity = 0.0;
    double startVelocity;
    TThickArrow* velocityArrow;
    TThickArrow* accelerationArrow;
    TAccelArrowTextDecoration* velocityArrowLabel;
    TAccelArrowTextDecoration* accelerationArrowLabel;
};

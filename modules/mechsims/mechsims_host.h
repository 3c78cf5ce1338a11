// The recorder's test module: a ball rolling to and fro in a groove, its position and velocity
// recorded by the process recorder host, with a reset, a run and a stop button.
#pragma once

#include <cstdint>

#include "hostlink/control_bases.h"
#include "scenekit/buf_window.h"
#include "scenekit/rect_rgn.h"
#include "scenekit_mech/process_recorder_host.h"
#include "scenekit_mech/recorder_info_base.h"

// The ball: moves only while the host records live; an integer control of its x.
class TRollingBall : public TRectRgn, public TIntegerControlBase {
  public:
    struct TState {
        std::int16_t x;
        std::int16_t v;
    };

    TRollingBall(TObj* parent, const TRect& groove);

    void Show(TDC& dc) const override;
    void DoStep(TDC& dc) override;

    short Get() const override { return state.x; }
    void Set(short) override {}
    int CanSet() const override { return 0; }
    short Min() const override { return 0; }
    short Max() const override { return static_cast<short>(rect.Width()); }
    int IsCorrect(short x) const override { return x >= 0 && x <= Max(); }

    TState state{8, 3};
};

class TBallRecorder : public TRecorderInfoBase {
  public:
    explicit TBallRecorder(TRollingBall* ball);
    void RestoreState(const void* source) override;
    void SaveState(void* destination) override;

  private:
    TRollingBall* ball;
};

class TMechSimsHost : public TProcessRecorderHost {
  public:
    TMechSimsHost();

    // The scene redraws once a step.
    void ChangeAppearance() override {}
    TRollingBall* GetBall() const { return ball; }

  private:
    TRollingBall* ball;
};

TSimulationWindow* CreateMechSimsHost();

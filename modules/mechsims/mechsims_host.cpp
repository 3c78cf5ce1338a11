#include "mechsims_host.h"

#include <cstring>

#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "mechsims_ids.h"
#include "owl/gdiobjec.h"
#include "registry/simulation_module.h"
#include "registry/simulation_registrator.h"

namespace {

TSimulationRegistrator ballSimulation(&CreateMechSimsHost, IDSIM_BALL, 0);

constexpr int kRadius = 6;

// The scene: a groove on white, the ball drawn by the tree on every step.
class TBallScene : public TBufWindow {
  public:
    explicit TBallScene(TObjWindow* parent)
        : TBufWindow(parent, ID_SCENE, LoadRect(ID_SCENE, GetSimulationModule()), TOWLx::ptZero) {
        SetBkColor(TColor(255, 255, 255));
    }
    void Show(TDC& dc) const override {
        TObjWindow::Show(dc);
        TBrush groove(TColor(192, 192, 192));
        dc.FillRect(TRect(0, Height() / 2 + kRadius, Width(), Height() / 2 + kRadius + 4), groove);
    }
    void ChangeAppearance() override {}
};

}  // namespace

TRollingBall::TRollingBall(TObj* parent, const TRect& groove)
    : TRectRgn(parent, ID_BALL, groove),
      TIntegerControlBase(parent->GetHost(), ID_BALL, parent->GetModule()) {}

void TRollingBall::Show(TDC& dc) const {
    TBrush red(TColor(255, 0, 0));
    dc.SelectObject(red);
    const int y = rect.Height() / 2;
    dc.Ellipse(state.x - kRadius, y - kRadius, state.x + kRadius, y + kRadius);
    dc.RestoreBrush();
    GetTheWindow()->SetWholeUpdatedRect(dc);
}

void TRollingBall::DoStep(TDC&) {
    if (GetHost()->GetCurrentMode().Meets(TProcessRecorderHost::modeRecord)) {
        const int x = state.x + state.v;
        if (x < kRadius || x > rect.Width() - kRadius) {
            state.v = static_cast<std::int16_t>(-state.v);
        } else {
            state.x = static_cast<std::int16_t>(x);
        }
    }
    // The whole scene is drawn again, live or restored: the ball's old place goes with it.
    GetTheWindow()->ShowAll();
}

TBallRecorder::TBallRecorder(TRollingBall* b) : TRecorderInfoBase(b, sizeof(b->state)), ball(b) {}

void TBallRecorder::RestoreState(const void* source) {
    std::memcpy(&ball->state, source, sizeof ball->state);
}

void TBallRecorder::SaveState(void* destination) {
    std::memcpy(destination, &ball->state, sizeof ball->state);
}

TMechSimsHost::TMechSimsHost()
    : TProcessRecorderHost(IDSIM_BALL, LoadSize(IDSIM_BALL, GetSimulationModule()),
                           LoadInt(IDI_FRAMES, GetSimulationModule()), ID_RESET, ID_RUN,
                           GetSimulationModule()) {
    auto* scene = new TBallScene(this);
    ball = new TRollingBall(scene, scene->GetRect());
    new TBallRecorder(ball);
}

TSimulationWindow* CreateMechSimsHost() {
    return new TMechSimsHost();
}

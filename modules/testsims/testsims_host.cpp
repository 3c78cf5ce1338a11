#include "testsims_host.h"

#include <memory>

#include "registry/simulation_module.h"
#include "hostlink/resource_readers.h"
#include "owl/gdiobjec.h"
#include "scenekit/counters.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/buf_window.h"
#include "scenekit/rect_rgn.h"
#include "scenekit/savers.h"
#include "testsims_ids.h"
#include "testsims_modes.h"

namespace {

constexpr int ballSize = 6;

}  // namespace

// The field: balls bounce inside it on every running step; it reports each step it makes.
class TTestSimsField : public TBufWindow {
  public:
    TTestSimsField(THostWindow* host, int id, int ballCountId);

    void DoStep(TDC& dc) override {
        TBufWindow::DoStep(dc);
        if (!GetHost()->GetCurrentMode().Meets(modeRun)) {
            return;
        }
        ++steps;
        TTestSimsFieldState state{steps, balls};
        RaiseEvent(evFieldStepped, TEvInfo<TTestSimsFieldState>(&state));
    }

    const TBrush& BallBrush(int i) const { return i % 2 ? blueBrush : redBrush; }

  private:
    int steps = 0;
    int balls = 0;
    TBrush redBrush{TColor(255, 0, 0)};
    TBrush blueBrush{TColor(0, 0, 255)};
};

namespace {

class TBall : public TRectRgn {
  public:
    TBall(TTestSimsField* field, int index)
        : TRectRgn(field, ID_BALL, TPoint(0, 0), TRect(0, 0, ballSize, ballSize)),
          field(field),
          index(index),
          velocity(1 + index % 3, 1 + (index / 3) % 2) {
        const TRect area = field->GetRect();
        const int columns = std::max(1, (area.Width() - ballSize) / (ballSize + 2));
        refPoint = TPoint(area.left + (index % columns) * (ballSize + 2),
                          area.top + ((index / columns) * (ballSize + 2)) %
                                         std::max(1, area.Height() - ballSize));
        SetUpdateMode(modeRun);
    }

    void Show(TDC& dc) const override { dc.FillRect(rect, field->BallBrush(index)); }

    // Erases the ball, moves it within the field (bouncing at the edges) and draws it again.
    void DoStep(TDC& dc) override {
        if (!UpdatesNow()) {
            return;
        }
        dc.FillRect(rect, field->GetBkBrush());
        AddUpdatedRect(dc, rect);
        const TRect area = field->GetRect();
        TPoint next = refPoint + velocity;
        if (next.x < area.left || next.x + ballSize > area.right) {
            velocity.x = -velocity.x;
            next.x = refPoint.x + velocity.x;
        }
        if (next.y < area.top || next.y + ballSize > area.bottom) {
            velocity.y = -velocity.y;
            next.y = refPoint.y + velocity.y;
        }
        const TRect moved = rect + (next - refPoint);
        dc.FillRect(moved, field->BallBrush(index));
        AddUpdatedRect(dc, moved);
        refPoint = next;
    }

  private:
    TTestSimsField* field;
    int index;
    TPoint velocity;
};

// Covers the field; a click reports the point and raises it.
class TClickRgn : public TRectRgn {
  public:
    explicit TClickRgn(TTestSimsField* field) : TRectRgn(field, ID_CLICK, field->GetRect()) {}

    void Show(TDC&) const override {}
    void MouseDown(const TPoint& p) override {
        TRectRgn::MouseDown(p);
        if (Contains(p)) {
            TPoint at = p + refPoint;
            static_cast<TSimulationWindow*>(GetHost())->PCChanged(GetId(), at, 1);
            RaiseEvent(TEvent::evSet, TEvInfo<TPoint>(&at));
        }
    }
};

// A green cross around its reference point.
class TMarker : public TRectRgn {
  public:
    explicit TMarker(TObj* parent)
        : TRectRgn(parent, ID_MARKER, TPoint(40, 40), TRect(-4, -4, 5, 5)) {}

    void Show(TDC& dc) const override {
        TPenSaver saver(dc);
        dc.SelectObject(pen);
        dc.MoveTo(-4, 0);
        dc.LineTo(5, 0);
        dc.MoveTo(0, -4);
        dc.LineTo(0, 5);
        dc.RestorePen();
    }

  private:
    TPen pen{TColor(0, 160, 0)};
};

// Changes its colour every ten running steps.
class TLamp : public TRectRgn {
  public:
    TLamp(TObj* parent, TModule* module) : TRectRgn(parent, ID_LAMP, LoadRect(ID_LAMP, module)) {
        SetUpdateMode(modeRun);
    }

    void Show(TDC& dc) const override {
        dc.FillRect(rect, TBrush(on ? TColor(255, 255, 0) : TColor(96, 96, 0)));
    }
    void DoStep(TDC& dc) override {
        if (UpdatesNow() && ++steps % 10 == 0) {
            on = !on;
            Show(dc);
        }
    }
    void MouseDown(const TPoint& p) override {
        TRectRgn::MouseDown(p);
        if (Contains(p)) {
            const int answer =
                MessageBox(ID_LAMPQUESTION, ID_LAMPCAPTION, MB_YESNO | MB_ICONQUESTION);
            static_cast<TSimulationWindow*>(GetHost())->BCChanged(GetId(), answer == IDYES, 1);
        }
    }

  private:
    int steps = 0;
    bool on = true;
};

// Tells the hosting program once that the process has ended, after the stated number of steps.
class TFinish : public TStepCounter {
  public:
    TFinish(TObj* parent, int steps) : TStepCounter(parent), limit(steps) {}

    void DoStep(TDC& dc) override {
        TStepCounter::DoStep(dc);
        if (GetCount() == limit) {
            CompleteProcess();
        }
    }

  private:
    int limit;
};

}  // namespace

TTestSimsField::TTestSimsField(THostWindow* host, int id, int ballCountId)
    : TBufWindow(host, id, LoadRect(id, GetSimulationModule()), TPoint(0, 0)) {
    auto* click = new TClickRgn(this);
    balls = LoadInt(ballCountId, GetSimulationModule());
    for (int i = 0; i < balls; ++i) {
        new TBall(this, i);
    }
    auto* marker = new TMarker(this);
    new TEvHandler<TObj>(host, ID_CLICK, TEvent::evSet, marker, &TObj::RfSetRefPoint);
    new TEvHandler<TObj>(host, ID_CLICK, TEvent::evSet, this, &TObj::RfShowAll);
    (void)click;
}

TTestSimsHost::TTestSimsHost(int resId, int fieldId, int ballCountId, bool withPanel)
    : THostWindow(resId, LoadSize(resId, GetSimulationModule()), GetSimulationModule()) {
    field = new TTestSimsField(this, fieldId, ballCountId);
    if (withPanel) {
        auto* panel =
            new TObjWindow(this, ID_PANEL, LoadRect(ID_PANEL, GetSimulationModule()), TPoint(0, 0));
        panel->SetBkColor(TColor(64, 64, 64));
        new TLamp(panel, GetSimulationModule());
        new TFinish(panel, LoadInt(ID_FINISHSTEPS, GetSimulationModule()));
    }
    SetMode(modeRun);
}

TTestSimsHost::~TTestSimsHost() = default;

TSimulationWindow* TTestSimsHost::CreateField() {
    return new TTestSimsHost(IDSIM_FIELD, ID_FIELD, ID_BALLCOUNT, true);
}

TSimulationWindow* TTestSimsHost::CreateSmall() {
    auto* host = new TTestSimsHost(IDSIM_SMALL, ID_SMALLFIELD, ID_SMALLBALLCOUNT, false);
    host->GetField()->SetBkColor(TColor(255, 255, 192));
    return host;
}

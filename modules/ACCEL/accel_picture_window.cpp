#include "accel_picture_window.h"

#include <cmath>

#include "accel_constants.h"
#include "accel_ids.h"
#include "accel_man.h"
#include "accel_modes.h"
#include "hostlink/colour.h"
#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/axis_decoration.h"
#include "scenekit/decoration_relief.h"
#include "scenekit/drag_handle.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/draw_helpers.h"

namespace {
constexpr const char* kSource = "ACCEL1";

int Trunc(double x) {
    return int(std::trunc(x));
}

}  // namespace

TAccelPictureWindow::TAccelPictureWindow(TObjWindow* parent)
    : TBufWindow(parent, ID_PICTURE, LoadRect(ID_PICTURE, parent->GetModule()), TOWLx::ptZero),
      velocityConvertor(this, accel::velocityLine, accel::velocityRange),
      accelerationConvertor(this, accel::accelerationLine, accel::accelerationRange) {
    SetBkColor(TColor(0, 0, 0));
    const int w = Width();
    const int h = Height();
    new TExternalRelief(this);

    leftMan = new TAccelMan(this, ID_LEFTMAN, accel::startLeft, accel::startVelocity);
    leftMan->EnableWork(0);
    rightMan = new TAccelMan(this, ID_RIGHTMAN, accel::startLeft, accel::startVelocity);
    currentMan = rightMan;

    velocityHandle = new TDraggableHandle(
        this, ID_VELOCITYHANDLE,
        TPoint(Trunc(w / 2 + motion.initialVelocity * accel::velocityPixels), accel::velocityLine),
        velocityConvertor, accel::handleSize);
    *velocityHandle >> modeInit;
    accelerationHandle =
        new TDraggableHandle(this, ID_ACCELERATIONHANDLE,
                             TPoint(Trunc(w / 2 + motion.acceleration * accel::accelerationPixels),
                                    accel::accelerationLine),
                             accelerationConvertor, accel::handleSize);
    *accelerationHandle >> modeInit;

    auto* axis = new THAxisDecoration(this, TPoint(w / 2, h - 15),
                                      TmpString(IDS_COORDINATEAXIS, GetModule()), (30 - w) / 2,
                                      (w - 30) / 2, 10, TFraction(10, 1), 0);
    axis->SetArrow(5, 5);
    axis->SetColors(TColor(255, 255, 255), TColour::bkGray);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TAccelPictureWindow>;
    const TEvent band = TEvent::evChoice | TEvent::evSet;
    new THandler(host, ID_RUN, TEvent::evDefault, this, &TAccelPictureWindow::RfRun);
    new THandler(host, ID_INIT, TEvent::evDefault, this, &TAccelPictureWindow::RfInit);
    new THandler(host, ID_STOP, TEvent::evDefault, this, &TAccelPictureWindow::RfStop);
    new THandler(host, ID_VELOCITYHANDLE, TEvent::evDefault, this,
                 &TAccelPictureWindow::RfDragVelocity);
    new THandler(host, ID_VELOCITYBAND, band, this, &TAccelPictureWindow::RfSetVelocity);
    new THandler(host, ID_ACCELERATIONHANDLE, TEvent::evDefault, this,
                 &TAccelPictureWindow::RfDragAcceleration);
    new THandler(host, ID_ACCELERATIONBAND, band, this, &TAccelPictureWindow::RfSetAcceleration);
}

TAccelPictureWindow::~TAccelPictureWindow() = default;

void TAccelPictureWindow::DoStep(TDC&) {
    const int half = Trunc(Width() / 2.0);
    if (!AccelStepsNow(*GetHost())) {
        return;
    }
    if (motion.Step(half) == TAccelMotion::TStep::restarted) {
        RaiseEvent(evRestart, TEvInfoBase::defaultEvInfo);
        ResetToStart();
        GetHost()->SetMode(modeInit);
        CompleteProcess();
        return;
    }
    ChooseManBySign(motion.velocity);
    currentMan->SetLeft(motion.coordinate + half - accel::manWidth / 2.0);
    RaiseValues();
}

void TAccelPictureWindow::RaiseValues() {
    RaiseEvent(evVelocity, TEvInfo<double>(&motion.velocity));
    RaiseEvent(evCoordinate, TEvInfo<double>(&motion.coordinate));
    RaiseEvent(evPath, TEvInfo<double>(&motion.path));
    RaiseEvent(evTime, TEvInfo<double>(&motion.time));
}

void TAccelPictureWindow::ChooseManBySign(double v) {
    if (v > 0) {
        leftMan->EnableWork(0);
        rightMan->EnableWork(1);
        currentMan = rightMan;
    } else if (v < 0) {
        rightMan->EnableWork(0);
        leftMan->EnableWork(1);
        currentMan = leftMan;
    }
}

void TAccelPictureWindow::ChooseStartMan() {
    if (motion.initialVelocity == 0) {
        return;
    }
    ChooseManBySign(motion.initialVelocity);
    currentMan->SetFrame(0);
}

void TAccelPictureWindow::ResetToStart() {
    leftMan->EnableWork(0);
    rightMan->EnableWork(0);
    ChooseStartMan();
    motion.Restart();
    RaiseValues();
    currentMan->SetLeft(Width() / 2.0 - accel::manWidth / 2.0);
    ShowAll();
}

void TAccelPictureWindow::ShowStartPosition() {
    TObjDCPtr dc(this);
    ChooseStartMan();
    currentMan->SetLeft(Width() / 2.0 - accel::manWidth / 2.0);
    ShowAll();
}

void TAccelPictureWindow::RfRun(const TEvInfoBase*) {
    GetHost()->SetMode(modeRun);
    // The person faces the way it moves now: v0 at the start, v after a stop.
    ChooseManBySign(motion.VelocityNow());
}

void TAccelPictureWindow::RfStop(const TEvInfoBase*) {
    GetHost()->SetMode(modeStop);
}

void TAccelPictureWindow::RfInit(const TEvInfoBase*) {
    GetHost()->SetMode(modeInit);
    ResetToStart();
}

void TAccelPictureWindow::RfSetVelocity(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    motion.initialVelocity = *value->GetData();
    velocityHandle->SetPosition(
        TPoint(Trunc(Width() / 2 + motion.initialVelocity * accel::velocityPixels),
               accel::velocityLine),
        TEvent::evNothing);
    ShowStartPosition();
}

double TAccelPictureWindow::EvenOffset(const TPoint& p) const {
    return 2.0 * Round((p.x - Width() / 2) / 2.0);
}

void TAccelPictureWindow::RfDragVelocity(const TEvInfoBase* info) {
    const auto* point = EvInfoCast<TPoint>(info, kSource, __LINE__);
    if (!point) {
        return;
    }
    motion.initialVelocity = EvenOffset(*point->GetData()) / accel::velocityPixels;
    RaiseEvent(evInitialVelocityDragged, TEvInfo<double>(&motion.initialVelocity));
    ShowStartPosition();
}

void TAccelPictureWindow::RfSetAcceleration(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    motion.acceleration = *value->GetData();
    accelerationHandle->SetPosition(
        TPoint(Trunc(Width() / 2 + motion.acceleration * accel::accelerationPixels),
               accel::accelerationLine),
        TEvent::evNothing);
    ShowStartPosition();
}

void TAccelPictureWindow::RfDragAcceleration(const TEvInfoBase* info) {
    const auto* point = EvInfoCast<TPoint>(info, kSource, __LINE__);
    if (!point) {
        return;
    }
    motion.acceleration = EvenOffset(*point->GetData()) / accel::accelerationPixels;
    RaiseEvent(evAccelerationDragged, TEvInfo<double>(&motion.acceleration));
    ShowStartPosition();
}

#include "accel_man.h"

#include <cmath>

#include "accel_arrow_text_decoration.h"
#include "accel_constants.h"
#include "accel_ids.h"
#include "accel_modes.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "scenekit/arrow_thick.h"
#include "scenekit/draw_helpers.h"
#include "scenekit/ev_handler.h"
#include "scenekit/ev_info.h"
#include "scenekit/obj_window.h"

namespace {
constexpr const char* kSource = "ACCEL2";

const TColor cyan(0, 255, 255);
const TColor red(255, 0, 0);

// Shaft width, head overhang and point angle of both arrows.
constexpr unsigned shaftWidth = 3;
constexpr unsigned headOverhang = 2;
constexpr unsigned pointerAngle = 60;

TModule* ModuleOf(TObj* parent) {
    return parent->GetModule();
}

}  // namespace

TAccelMan::TAccelMan(TObj* parent, int id, double left, double velocity)
    : TTranMovie(parent, id, LoadRect(id, ModuleOf(parent)), TMode::modeAll, ModuleOf(parent), 0),
      velocityLabel(TmpString(IDS_VELOCITYLABEL, ModuleOf(parent))),
      accelerationLabel(TmpString(IDS_ACCELERATIONLABEL, ModuleOf(parent))),
      window(parent->GetTheWindow()),
      windowWidth(std::int16_t(window->Width())),
      left(left),
      velocity(velocity),
      acceleration(accel::startAcceleration),
      startVelocity(accel::frameRateVelocity) {
    UpdateMaxVelocity();
    ticksPerFrame = velocity == 0 ? 0.0 : std::fabs(maxVelocity / velocity);
    const int centre = int(std::trunc(accel::manWidth / 2.0));
    velocityArrow =
        new TThickArrow(this, TPoint(centre, 0), TPoint(Round(velocity * accel::velocityPixels), 0),
                        cyan, cyan, shaftWidth, headOverhang, pointerAngle);
    velocityArrowLabel = new TAccelArrowTextDecoration(velocityArrow, velocityLabel);
    accelerationArrow =
        new TThickArrow(this, TPoint(centre, accel::accelerationLine - accel::velocityLine),
                        TPoint(Round(acceleration * accel::accelerationPixels), 0), red, red,
                        shaftWidth, headOverhang, pointerAngle);
    accelerationArrowLabel = new TAccelArrowTextDecoration(accelerationArrow, accelerationLabel);

    THostWindow* host = GetHost();
    using THandler = TEvHandler<TAccelMan>;
    new THandler(host, ID_ACCELERATIONBAND, TEvent::evDefault, this, &TAccelMan::RfSetAcceleration);
    new THandler(host, ID_PICTURE, evVelocity, this, &TAccelMan::RfSetVelocity);
    new THandler(host, ID_VELOCITYBAND, TEvent::evDefault, this, &TAccelMan::RfSetVelocity);
    refPoint = TPoint(int(std::trunc(left)), accel::manTop);
}

TAccelMan::~TAccelMan() = default;

void TAccelMan::UpdateMaxVelocity() {
    maxVelocity = std::sqrt(std::fabs(acceleration) * windowWidth + startVelocity * startVelocity);
}

void TAccelMan::SetLeft(double l) {
    left = l;
    refPoint = TPoint(Round(l), accel::manTop);
}

void TAccelMan::Show(TDC& dc) const {
    TTranMovie::Show(dc);
    velocityArrow->SetVector(float(Round(velocity * accel::velocityPixels)), 0.0f);
}

void TAccelMan::DoStep(TDC&) {
    if (!AccelStepsNow(*GetHost())) {
        tickCount = 0;
        return;
    }
    if (firstPass == 1 && current == accel::strideFirstFrame) {
        firstPass = 0;
    }
    tickCount += 1;
    ticksPerFrame = velocity == 0 ? 0.0 : std::fabs(maxVelocity / velocity);
    if (tickCount >= ticksPerFrame) {
        Next();
        tickCount = 0;
    }
    window->ShowAll();
}

void TAccelMan::Next() {
    if (GetHost()->GetRequestedMode().Meets(modeStop | modeInit)) {
        return;
    }
    offset = std::int16_t(offset + frameHeight);
    ++current;
    if (current >= frames) {
        current = 0;
        offset = 0;
    }
    if (current == 0 && firstPass == 0) {
        current = accel::strideFirstFrame;
        offset = std::int16_t(accel::strideFirstFrame * frameHeight);
    }
}

void TAccelMan::RfSetVelocity(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    velocity = *value->GetData();
    UpdateMaxVelocity();
}

void TAccelMan::RfSetAcceleration(const TEvInfoBase* info) {
    const auto* value = EvInfoCast<double>(info, kSource, __LINE__);
    if (!value) {
        return;
    }
    acceleration = *value->GetData();
    UpdateMaxVelocity();
    accelerationArrow->SetVector(float(Round(acceleration * accel::accelerationPixels)), 0.0f);
}

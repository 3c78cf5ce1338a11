/*
 * Keeps an arrow both as a vector and as a length with sine and cosine, and brings the two into
 * step at each change. Angles are in radians and run counterclockwise, while y grows downwards on
 * the screen, hence the minus signs. The setters end in UpdateSizes(), where a derived arrow works
 * out its shape.
 */
#include "scenekit/arrow_decoration.h"

#include <cmath>
#include <numbers>

#include "scenekit/draw_helpers.h"
#include "scenekit/ev_info.h"

namespace {
constexpr const char* kSource = "ARROWDEC";
}

TArrowDecorationBase::TArrowDecorationBase(TObj* parent, const TPoint& origin, const TPoint& v)
    : TRgnDecoration(parent, origin) {
    // During construction this reaches only the empty UpdateSizes() of this class, so a derived
    // arrow must work out its shape in its own constructor.
    SetVector(v);
}

void TArrowDecorationBase::UpdateSizes() {}

void TArrowDecorationBase::SetVector(const TPoint& v) {
    vector = v;
    length = float(std::hypot(double(v.x), double(v.y)));
    // A zero vector has no direction: the last sine and cosine stay, and no division by zero
    // occurs. For (3, -4) the length is 5, the sine 0.8 and the cosine 0.6.
    if (v.x != 0 || v.y != 0) {
        sine = float(-v.y / double(length));
        cosine = float(v.x / double(length));
    }
    UpdateSizes();
}

void TArrowDecorationBase::SetVector(float len, float angle) {
    sine = std::sin(angle);
    cosine = std::cos(angle);
    SetLength(len);
}

void TArrowDecorationBase::SetLength(float len) {
    length = len;
    // Only the vector is rounded to whole pixels; a negative length turns it round and leaves sine
    // and cosine as they are.
    vector = TPoint(Round(double(cosine) * len), -Round(double(sine) * len));
    UpdateSizes();
}

float TArrowDecorationBase::GetAngle(float ref) const {
    constexpr double twoPi = 2 * std::numbers::pi;
    // Normalised for every reference, also one above pi.
    double a = std::fmod(std::atan2(double(sine), double(cosine)) - ref, twoPi);
    // fmod() keeps the sign of its operand, so a negative rest gets a full turn: with ref 0, -pi/2
    // becomes 3 pi/2.
    if (a < 0) {
        a += twoPi;
    }
    return float(ref + a);
}

void TArrowDecorationBase::RfSetVector(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<TPoint>(info, kSource, __LINE__)) {
        SetVector(*i->GetData());
    }
}

void TArrowDecorationBase::RfSetLength(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetLength(float(*i->GetData()));
    }
}

void TArrowDecorationBase::RfSetAngle(const TEvInfoBase* info) {
    if (const auto* i = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetVector(length, float(*i->GetData()));
    }
}

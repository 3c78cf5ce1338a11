#include "scenekit_thermo/thermometer.h"

#include <cmath>

#include "hostlink/value_text.h"
#include "hostlink/owlx.h"
#include "owl/module.h"
#include "scenekit/ev_info.h"
#include "scenekit/floating_band.h"
#include "scenekit/fraction.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/host_window.h"
#include "scenekit/ruler_vertical.h"

namespace {
constexpr const char* kSource = "..\\SOURCE\\THERMOMT";

constexpr std::size_t kMaxText = 255;
const char kDefaultFormat[] = "%g";
// Vertical, reversed: values grow upwards, dashes and labels left of the scale.
constexpr unsigned kRulerFlags = 3;

// String formatId of the simulation's module; the default format when it is missing or does
// not take exactly one double.
std::string LoadFormat(TModule* module, int formatId) {
    std::string text;
    if (module) {
        text = module->LoadString(static_cast<unsigned>(formatId));
    }
    if (text.size() > kMaxText) {
        text.resize(kMaxText);
    }
    return TFloatingBand::IsValueFormat(text) ? text : kDefaultFormat;
}

}  // namespace

DEFINE_RESPONSE_TABLE2(TThermometer, TExternalCtlsContainer, TObjWindow)
END_RESPONSE_TABLE;

TThermometer::TThermometer(TObjWindow* parent, int id, const TRect& rect, int formatId,
                           double _value, double min, double max, double step, int pixelsPerStep)
    : TThermometer(parent, id, rect, formatId, _value,
                   new TVRuler(min, max, step, TFraction(pixelsPerStep, 1), kRulerFlags)) {}

TThermometer::TThermometer(TObjWindow* parent, int id, const TRect& rect, int formatId,
                           double _value, TVRuler* _ruler)
    : TThermometerImpl(parent, rect, _value, _ruler),
      TObjWindow(parent, id, rect, TOWLx::ptZero),
      TFloatingControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      ruler(_ruler),
      value(_value),
      format(LoadFormat(TObj::GetModule(), formatId)) {
    // The value shown is the thumb's, within the ruler's range.
    if (!(value >= Min())) {
        value = Min();
    } else if (!(value <= Max())) {
        value = Max();
    }
    new THintRgn(this);
}

TThermometer::~TThermometer() {
    delete ruler;
}

void TThermometer::SetPosition(double v, TEvent e) {
    // Into the range, a NaN to its minimum: the gas's speed follows the value.
    if (!(v >= Min())) {
        v = Min();
    } else if (v > Max()) {
        v = Max();
    }
    if (std::fabs(value - v) > value * 1e-5) {
        value = v;
        raiseEvents = 0;
        SetPos(ruler->PosFromValue(value));
        raiseEvents = 1;
    }
    RaiseEvent(e, TEvInfo<double>(&value));
}

void TThermometer::RfSetPosition(const TEvInfoBase* info) {
    if (const TEvInfo<double>* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetPosition(*v->GetData(), v->GetEvent());
    }
}

void TThermometer::SetFactorOrder(int n) {
    TThermometerImpl::SetFactorOrder(n);
    ruler->SetFactorOrder(n);
}

int TThermometer::CanSet() const {
    return GetHandle() && IsWindowEnabled() && WorksNow();
}

void TThermometer::Set(double v) {
    if (CanSet() && IsCorrect(v)) {
        SetPosition(v, TEvent::evChoice | TEvent::evSet);
    }
}

double TThermometer::Min() const {
    return ruler->ValueFromPos(ruler->GetPosRange().Lower());
}

double TThermometer::Max() const {
    return ruler->ValueFromPos(ruler->GetPosRange().Upper());
}

int TThermometer::IsCorrect(double v) const {
    return v + std::fabs(v) * 1e-6 >= Min() && v <= Max();
}

void TThermometer::ChangeState() {
    TCtlsContainer::SetState(GetState());
}

void TThermometer::Show(TDC&) const {}

void TThermometer::DoStep(TDC&) {
    EventTick(static_cast<long>(GetCurrentTime()));
}

void TThermometer::Paint(TDC& dc, bool erase, TRect& rect) {
    TCtlBase::Paint(dc, erase, rect);
}

void TThermometer::SetupWindow() {
    TThermometerImpl::SetupWindow();
    TObjWindow::SetupWindow();
}

std::string TThermometer::GetValueString(double v) const {
    return FormatValueText(format, v);
}

void TThermometer::Report(int final) {
    value = ruler->ValueFromPos(GetPos());
    if (THostWindow* host = GetHost()) {
        host->FCChanged(Attr.Id, value, final);
    }
    if (raiseEvents) {
        RaiseEvent(final ? TEvent::evSet : TEvent::evChoice, TEvInfo<double>(&value));
    }
}

void TThermometer::EventMove() {
    Report(0);
}

void TThermometer::EventStop() {
    Report(1);
}

#include "scenekit/floating_band.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "hostlink/value_text.h"
#include "classlib/checks.h"
#include "hostlink/owlx.h"
#include "owl/module.h"
#include "scenekit/ev_info.h"
#include "scenekit/fraction.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/host_window.h"
#include "scenekit/input_box.h"
#include "scenekit/ruler_horizontal.h"

namespace {
constexpr const char* kSource = "..\\SOURCE\\FLOATBND";

constexpr int kBandHeight = 32;
constexpr std::size_t kMaxText = 255;
const char kDefaultFormat[] = "%g";

}  // namespace

bool TFloatingBand::IsValueFormat(const std::string& format) {
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        if (++i < format.size() && format[i] == '%') {
            continue;
        }
        while (i < format.size() && format[i] != '\0' && std::strchr("-+ #0", format[i])) {
            ++i;
        }
        while (i < format.size() &&
               (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '.')) {
            ++i;
        }
        if (i < format.size() && format[i] == 'l') {
            ++i;
        }
        if (i >= format.size() || format[i] == '\0' || !std::strchr("eEfFgG", format[i])) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

namespace {

// String id of the parent's module; the default format when it is missing or does not take
// exactly one double.
std::string LoadFormat(TObjWindow* parent, int formatId) {
    std::string text;
    if (TModule* module = parent ? parent->GetModule() : nullptr) {
        text = module->LoadString(static_cast<unsigned>(formatId));
    }
    if (text.size() > kMaxText) {
        text.resize(kMaxText);
    }
    return TFloatingBand::IsValueFormat(text) ? text : kDefaultFormat;
}

}  // namespace

DEFINE_RESPONSE_TABLE2(TFloatingBand, TExternalCtlsContainer, TObjWindow)
END_RESPONSE_TABLE;

TFloatingBand::TFloatingBand(TObjWindow* parent, int id, const TRect& rect, int formatId,
                             int boxWidth, double _value, double min, double max, double step,
                             int pixelsPerStep)
    : TFloatingBandImpl(parent, rect, boxWidth, _value,
                        new THRuler(min, max, step, TFraction(pixelsPerStep, 1), 16)),
      TObjWindow(parent, id, rect, TOWLx::ptZero),
      TFloatingControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      ruler(const_cast<THRuler*>(tape->GetRuler())),
      value(_value),
      format(LoadFormat(parent, formatId)) {
    if (!IsCorrect(value)) {
        // The destructor does not run for a refused band: the ruler goes here.
        delete ruler;
        ruler = nullptr;
        PRECONDITION(false, "IsCorrectValue (_iniValue)");
    }
    Attr.H = kBandHeight;
    new THintRgn(this);
}

TFloatingBand::TFloatingBand(TObjWindow* parent, int id, const TRect& rect, int formatId,
                             int boxWidth, double _value, THRuler* _ruler)
    : TFloatingBandImpl(parent, rect, boxWidth, _value, _ruler),
      TObjWindow(parent, id, TRect(rect.left, rect.top, rect.right, rect.top + kBandHeight),
                 TOWLx::ptZero),
      TFloatingControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      ruler(_ruler),
      value(_value),
      format(LoadFormat(parent, formatId)) {
    Attr.H = kBandHeight;
    new THintRgn(this);
}

TFloatingBand::~TFloatingBand() {
    delete ruler;
}

void TFloatingBand::SetPosition(double v, TEvent e) {
    PRECONDITION(IsSetup(), "IsSetup ()");
    PRECONDITION(IsCorrect(v), "IsCorrectValue (_newValue)");
    if (std::fabs(value - v) > value * 1e-5) {
        value = v;
        eventsEnabled = 0;
        const int p = ruler->PosFromValue(value);
        slider->SetPos(p);
        tape->TLineCtl::SetPos(p);
        box->SetValue(tape->GetValue());
        eventsEnabled = 1;
    }
    const double reported = value;
    RaiseEvent(e, TEvInfo<double>(&reported));
}

void TFloatingBand::SetRange(double min, double max, TEvent e) {
    PRECONDITION(max >= min, "_max >= _min");
    const double old = value;
    eventsEnabled = 0;
    TFloatingBandImpl::SetRange(min, max);
    eventsEnabled = 1;
    if (IsSetup() && !IsCorrect(old)) {
        const double reported = value;
        RaiseEvent(e, TEvInfo<double>(&reported));
    }
}

void TFloatingBand::RfSetPosition(const TEvInfoBase* info) {
    if (const TEvInfo<double>* v = EvInfoCast<double>(info, kSource, __LINE__)) {
        SetPosition(*v->GetData(), v->GetEvent());
    }
}

void TFloatingBand::RfSetRange(const TEvInfoBase* info) {
    if (const auto* r = EvInfoCast<TSetRangeStruct>(info, kSource, __LINE__)) {
        SetRange(r->GetData()->min, r->GetData()->max, TEvent::evSet);
    }
}

void TFloatingBand::SetFactorOrder(int n) {
    TFloatingBandImpl::SetFactorOrder(n);
    ruler->SetFactorOrder(n);
}

int TFloatingBand::CanSet() const {
    return GetHandle() && IsWindowEnabled() && WorksNow();
}

void TFloatingBand::Set(double v) {
    if (CanSet()) {
        SetPosition(v, TEvent::evChoice | TEvent::evSet);
    }
}

double TFloatingBand::Min() const {
    return ruler->ValueFromPos(ruler->GetPosRange().Lower());
}

double TFloatingBand::Max() const {
    return ruler->ValueFromPos(ruler->GetPosRange().Upper());
}

int TFloatingBand::IsCorrect(double v) const {
    return v + std::fabs(v) * 1e-6 >= Min() && v <= Max();
}

void TFloatingBand::ChangeState() {
    TCtlsContainer::SetState(GetState());
}

void TFloatingBand::Show(TDC&) const {}

void TFloatingBand::DoStep(TDC&) {
    EventTick(static_cast<long>(GetCurrentTime()));
}

void TFloatingBand::Paint(TDC& dc, bool erase, TRect& rect) {
    TCtlBase::Paint(dc, erase, rect);
}

void TFloatingBand::SetupWindow() {
    TFloatingBandImpl::SetupWindow();
    TObjWindow::SetupWindow();
}

std::string TFloatingBand::GetValueString(double v) const {
    return FormatValueText(format, v);
}

void TFloatingBand::Report(int final) {
    value = ruler->ValueFromPos(slider->GetPos());
    if (THostWindow* host = GetHost()) {
        host->FCChanged(Attr.Id, value, final);
    }
    if (eventsEnabled) {
        const double reported = value;
        RaiseEvent(final ? TEvent::evSet : TEvent::evChoice, TEvInfo<double>(&reported));
    }
}

void TFloatingBand::EventMove() {
    Report(0);
}

void TFloatingBand::EventStop() {
    Report(1);
}

#include "scenekit_optics/wavelength_band.h"

#include "hostlink/owlx.h"
#include "owl/module.h"
#include "scenekit/ev_info.h"
#include "scenekit/host_window.h"
#include "scenekit/window_shadow_rgn.h"
#include "scenekit_optics/optics_ids.h"
#include "scenekit_optics/scenekit_optics_module.h"
#include "scenekit_optics/spectrum.h"

namespace {
constexpr const char* kSource = "..\\SOURCE\\WLBAND";

constexpr int kBandHeight = 32;

}  // namespace

DEFINE_RESPONSE_TABLE2(TWavelengthBand, TExternalCtlsContainer, TObjWindow)
END_RESPONSE_TABLE;

TWavelengthBand::TWavelengthBand(TObjWindow* parent, int id, const TRect& rect, int boxWidth, int n)
    : TWLBandImpl(parent, rect, boxWidth, n),
      TObjWindow(parent, id, rect, TOWLx::ptZero),
      TIntegerControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      format(GetScenekitOpticsModule()->LoadString(IDS_WLFORMAT)) {
    Attr.H = kBandHeight;
    new TWindowShadowRgn(this);
}

TWavelengthBand::~TWavelengthBand() = default;

void TWavelengthBand::SetPosition(int nm, TEvent e) {
    if (nm != GetPos()) {
        raise = 0;
        TWLBandImpl::SetPos(nm);
        raise = 1;
    }
    const int reported = GetPos();
    RaiseEvent(e, TEvInfo<int>(&reported));
}

void TWavelengthBand::RfSetPosition(const TEvInfoBase* info) {
    if (const TEvInfo<int>* v = EvInfoCast<int>(info, kSource, __LINE__)) {
        SetPosition(*v->GetData(), v->GetEvent());
    }
}

int TWavelengthBand::CanSet() const {
    return GetHandle() && IsWindowEnabled() && WorksNow();
}

void TWavelengthBand::Set(short nm) {
    if (CanSet()) {
        SetPosition(nm, TEvent::evChoice | TEvent::evSet);
    }
}

short TWavelengthBand::Get() const {
    return static_cast<short>(GetPos());
}

short TWavelengthBand::Min() const {
    return TSpectrum::minWL;
}

short TWavelengthBand::Max() const {
    return TSpectrum::maxWL;
}

int TWavelengthBand::IsCorrect(short nm) const {
    return TSpectrum::minWL <= nm && nm <= TSpectrum::maxWL;
}

void TWavelengthBand::ChangeState() {
    TCtlsContainer::SetState(GetState());
}

void TWavelengthBand::Show(TDC&) const {}

void TWavelengthBand::DoStep(TDC&) {
    EventTick(static_cast<long>(GetCurrentTime()));
}

void TWavelengthBand::Paint(TDC& dc, bool erase, TRect& rect) {
    TCtlBase::Paint(dc, erase, rect);
}

void TWavelengthBand::SetupWindow() {
    TWLBandImpl::SetupWindow();
    TObjWindow::SetupWindow();
}

std::string TWavelengthBand::GetValueString(double x) const {
    return FormatWaveLength(format, x);
}

void TWavelengthBand::Report(int final) {
    const int nm = GetPos();
    if (THostWindow* host = GetHost()) {
        host->ICChanged(Attr.Id, static_cast<short>(nm), final);
    }
    if (raise) {
        RaiseEvent(final ? TEvent::evSet : TEvent::evChoice, TEvInfo<int>(&nm));
    }
}

void TWavelengthBand::EventMove() {
    Report(0);
}

void TWavelengthBand::EventStop() {
    Report(1);
}

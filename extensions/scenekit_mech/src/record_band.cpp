#include "scenekit_mech/record_band.h"

#include "hostlink/owlx.h"
#include "hostlink/resource_readers.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/host_window.h"
#include "scenekit_mech/scenekit_mech_ids.h"
#include "scenekit_mech/scenekit_mech_module.h"

DEFINE_RESPONSE_TABLE2(TRecordBand, TExternalCtlsContainer, TObjWindow)
END_RESPONSE_TABLE;

TRecordBand::TRecordBand(THostWindow* host, int limit)
    : TRecordBandImpl(host, host->GetRect(), limit),
      TObjWindow(host, host->GetId(), HostRect2Rect(host->GetRect()), TOWLx::ptZero),
      TIntegerControlBase(host, host->GetId(), host->GetHostModule()),
      play(this),
      stop(this),
      reverse(this),
      next(this),
      previous(this),
      end(this) {
    if (GetName().empty()) {
        SetName(LoadName(IDN_RB_POSITION, GetScenekitMechModule()));
    }
    Attr.H = bandHeight;
    new THintRgn(this);
}

TRecordBand::~TRecordBand() = default;

void TRecordBand::Paint(TDC& dc, bool erase, TRect& rect) {
    TCtlBase::Paint(dc, erase, rect);
}

void TRecordBand::SetupWindow() {
    TRecordBandImpl::SetupWindow();
    TObjWindow::SetupWindow();
}

bool TRecordBand::IsBandEnabled() const {
    return GetHandle() && IsWindowEnabled();
}

int TRecordBand::CanSet() const {
    return IsBandEnabled() && WorksNow();
}

void TRecordBand::Set(short n) {
    if (!CanSet() || !IsCorrect(n) || n == GetPosition()) {
        return;
    }
    // The user's way: a jump, so that the host leaves live recording first.
    slider->SetPosWithEvent(n);
}

short TRecordBand::Get() const {
    return static_cast<short>(GetPosition());
}

short TRecordBand::Max() const {
    return static_cast<short>(GetMaxFrame());
}

int TRecordBand::IsCorrect(short n) const {
    return n >= 0 && n <= Max();
}

void TRecordBand::ChangeState() {
    TCtlsContainer::SetState(TShowHideBase::GetState());
}

void TRecordBand::PreDoStep() {
    EventTick(static_cast<long>(GetCurrentTime()));
}

#include "scenekit_mech/rec_band_bool_controls.h"

#include "hostlink/resource_readers.h"
#include "scenekit/host_window.h"
#include "scenekit_mech/record_band.h"
#include "scenekit_mech/scenekit_mech_ids.h"
#include "scenekit_mech/scenekit_mech_module.h"

TRecBandBoolControlBase::TRecBandBoolControlBase(TRecordBand* owningBand)
    : TBoolControlBase(owningBand->GetHost(), owningBand->GetId(),
                       owningBand->GetHost() ? owningBand->GetHost()->GetHostModule() : nullptr),
      band(owningBand) {}

int TRecBandBoolControlBase::CanSet() const {
    return band->IsBandEnabled();
}

void TRecBandBoolControlBase::Set(int) {
    if (CanSet()) {
        DoAction();
    }
}

void TRecBandBoolControlBase::NameIfUnnamed(int nameId) {
    if (GetName().empty()) {
        SetName(LoadName(nameId, GetScenekitMechModule()));
    }
}

TRBBCPlay::TRBBCPlay(TRecordBand* b) : TRecBandBoolControlBase(b) {
    NameIfUnnamed(IDN_RB_PLAY);
}
void TRBBCPlay::DoAction() {
    band->OnPlayButton();
}

TRBBCStop::TRBBCStop(TRecordBand* b) : TRecBandBoolControlBase(b) {
    NameIfUnnamed(IDN_RB_STOP);
}
void TRBBCStop::DoAction() {
    band->OnStopButton();
}

TRBBCReverse::TRBBCReverse(TRecordBand* b) : TRecBandBoolControlBase(b) {
    NameIfUnnamed(IDN_RB_REVERSE);
}
void TRBBCReverse::DoAction() {
    band->OnRevsButton();
}

TRBBCNext::TRBBCNext(TRecordBand* b) : TRecBandBoolControlBase(b) {
    NameIfUnnamed(IDN_RB_NEXT);
}
void TRBBCNext::DoAction() {
    band->OnNextButton();
}

TRBBCPrevious::TRBBCPrevious(TRecordBand* b) : TRecBandBoolControlBase(b) {
    NameIfUnnamed(IDN_RB_PREVIOUS);
}
void TRBBCPrevious::DoAction() {
    band->OnPrevButton();
}

TRBBCEnd::TRBBCEnd(TRecordBand* b) : TRecBandBoolControlBase(b) {
    NameIfUnnamed(IDN_RB_END);
}
void TRBBCEnd::DoAction() {
    band->OnEnd();
}

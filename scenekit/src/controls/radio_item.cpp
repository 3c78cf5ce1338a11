/*
 * Radio item that takes its faces from a static set shared between radio items and counted by
 * reference. The constructor acquires the set and the destructor releases it.
 */
#include "scenekit/radio_item.h"

#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/group_box.h"
#include "switch_faces.h"

TSharedRefCounter TRBImpl::refCount;
TBmp* TRBImpl::checkedRB = nullptr;
TBmp* TRBImpl::uncheckedRB = nullptr;
TBmp* TRBImpl::selChkRB = nullptr;
TBmp* TRBImpl::selUnchkRB = nullptr;
TBmp* TRBImpl::grChkRB = nullptr;
TBmp* TRBImpl::grUnchkRB = nullptr;

namespace {

// The pointer order must match the indexes used in SetFaces.
TSharedSwitchFaces faces{TRBImpl::refCount,
                         {&TRBImpl::checkedRB, &TRBImpl::uncheckedRB, &TRBImpl::selChkRB,
                          &TRBImpl::selUnchkRB, &TRBImpl::grChkRB, &TRBImpl::grUnchkRB},
                         TRBImpl::bmpIdsStyled,
                         TRBImpl::bmpIdsPlain};

}  // namespace

TRBImpl::TRBImpl(TObjWindow* parent, const TRect& rect, int id, int initialState, TModule* module,
                 TObjGroupBox* group)
    : TRBImplBase(parent, rect, id, initialState, module, group), groupBox(group) {
    SetFaces(faces.Acquire());
}

TRBImpl::~TRBImpl() {
    faces.Release();
}

void TRBImpl::EvMouseMove(uint, TPoint& point) {
    // The hint shown is that of the whole group, not of the single item, so an item without a
    // group prints none.
    if (GetClientRect().Contains(point) && groupBox) {
        groupBox->PrintOwnHint();
    }
    DefaultProcessing();
}

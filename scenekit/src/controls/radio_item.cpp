#include "scenekit/radio_item.h"

#include "hostlink/display_settings.h"
#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/group_box.h"
#include "scenekit/scenekit_module.h"

TSharedRefCounter TRBImpl::refCount;
TBmp* TRBImpl::checkedRB = nullptr;
TBmp* TRBImpl::uncheckedRB = nullptr;
TBmp* TRBImpl::selChkRB = nullptr;
TBmp* TRBImpl::selUnchkRB = nullptr;
TBmp* TRBImpl::grChkRB = nullptr;
TBmp* TRBImpl::grUnchkRB = nullptr;

namespace {

// Whether the grey bitmaps are copies of their own, decided when they were loaded.
bool ownGreys = false;

}  // namespace

TRBImpl::TRBImpl(TObjWindow* parent, const TRect& rect, int id, int initialState, TModule* module,
                 TObjGroupBox* group)
    : TRBImplBase(parent, rect, id, initialState, module, group), groupBox(group) {
    {
        TSharedRefCounter::TLock lock(&refCount);
        if (refCount.Refs()++ == 0) {
            const HINSTANCE instance = GetScenekitModule()->GetInstance();
            ownGreys = TButtonStyle::style != 0;
            const int* ids = ownGreys ? bmpIdsStyled : bmpIdsPlain;
            checkedRB = new TBmp(ids[0], instance);
            uncheckedRB = new TBmp(ids[1], instance);
            selChkRB = new TBmp(ids[2], instance);
            selUnchkRB = new TBmp(ids[3], instance);
            grChkRB = ownGreys ? GrayCopyOf(*checkedRB) : selChkRB;
            grUnchkRB = ownGreys ? GrayCopyOf(*uncheckedRB) : selUnchkRB;
        }
    }
    checked = checkedRB;
    unchecked = uncheckedRB;
    selChecked = selChkRB;
    selUnchecked = selUnchkRB;
    grChecked = grChkRB;
    grUnchecked = grUnchkRB;
}

TRBImpl::~TRBImpl() {
    TSharedRefCounter::TLock lock(&refCount);
    if (--refCount.Refs() == 0) {
        if (ownGreys) {
            delete grUnchkRB;
            delete grChkRB;
        }
        delete selUnchkRB;
        delete selChkRB;
        delete uncheckedRB;
        delete checkedRB;
        checkedRB = uncheckedRB = selChkRB = selUnchkRB = grChkRB = grUnchkRB = nullptr;
        ownGreys = false;
    }
}

void TRBImpl::EvMouseMove(uint, TPoint& point) {
    if (GetClientRect().Contains(point) && groupBox) {
        groupBox->PrintOwnHint();
    }
    DefaultProcessing();
}

#include "scenekit/obj_check_box.h"

#include "hostlink/display_settings.h"
#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/bmp_gray.h"
#include "scenekit/ev_info.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/host_window.h"
#include "scenekit/scenekit_module.h"

namespace {
constexpr const char* kSource = "..\\SOURCE\\OCHKBOX";
}  // namespace

TSharedRefCounter TObjCheckBox::refCount;
TBmp* TObjCheckBox::checkedCB = nullptr;
TBmp* TObjCheckBox::uncheckedCB = nullptr;
TBmp* TObjCheckBox::selChkCB = nullptr;
TBmp* TObjCheckBox::selUnchkCB = nullptr;
TBmp* TObjCheckBox::grChkCB = nullptr;
TBmp* TObjCheckBox::grUnchkCB = nullptr;

namespace {

// Whether the grey bitmaps were made as copies of their own (and so are deleted on their own),
// decided when they were loaded.
bool ownGreys = false;

}  // namespace

TObjCheckBox::TObjCheckBox(TObjWindow* parent, int id, const TRect& rect, int captionId,
                           int initialState, TModule* module)
    : TObjSwitchBase(parent, id, rect, captionId, initialState, module, nullptr),
      TBoolControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      lastState(std::int16_t(initialState)) {
    {
        TSharedRefCounter::TLock lock(&refCount);
        if (refCount.Refs()++ == 0) {
            const HINSTANCE instance = GetScenekitModule()->GetInstance();
            ownGreys = TButtonStyle::style != 0;
            const int* ids = ownGreys ? bmpIdsStyled : bmpIdsPlain;
            checkedCB = new TBmp(ids[0], instance);
            uncheckedCB = new TBmp(ids[1], instance);
            selChkCB = new TBmp(ids[2], instance);
            selUnchkCB = new TBmp(ids[3], instance);
            grChkCB = ownGreys ? GrayCopyOf(*checkedCB) : selChkCB;
            grUnchkCB = ownGreys ? GrayCopyOf(*uncheckedCB) : selUnchkCB;
        }
    }
    checked = checkedCB;
    unchecked = uncheckedCB;
    selChecked = selChkCB;
    selUnchecked = selUnchkCB;
    grChecked = grChkCB;
    grUnchecked = grUnchkCB;
    Attr.Style |= WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX;
    new THintRgn(this);  // owned by the parent window's object tree
}

TObjCheckBox::~TObjCheckBox() {
    TSharedRefCounter::TLock lock(&refCount);
    if (--refCount.Refs() == 0) {
        if (ownGreys) {
            delete grUnchkCB;
            delete grChkCB;
        }
        delete selUnchkCB;
        delete selChkCB;
        delete uncheckedCB;
        delete checkedCB;
        checkedCB = uncheckedCB = selChkCB = selUnchkCB = grChkCB = grUnchkCB = nullptr;
        ownGreys = false;
    }
}

int TObjCheckBox::CanSet() const {
    return GetHandle() && IsWindowEnabled() && WorksNow();
}

int TObjCheckBox::Get() const {
    return GetCheck() != 0;
}

void TObjCheckBox::Set(int value) {
    if (CanSet()) {
        SetState(value, TEvent::evSet);
    }
}

void TObjCheckBox::SetState(int value, TEvent ev) {
    if (value != Get()) {
        ::SendMessage(GetHandle(), BM_SETCHECK, WPARAM(value != 0), 0);
    }
    lastState = std::int16_t(value);
    if (THostWindow* host = GetHost()) {
        host->BCChanged(Attr.Id, value, 1);
    }
    const int reported = lastState;
    RaiseEvent(ev, TEvInfo<int>(&reported));
}

void TObjCheckBox::RfSetState(const TEvInfoBase* info) {
    if (const TEvInfo<int>* value = EvInfoCast<int>(info, kSource, 130)) {
        SetState(*value->GetData(), value->GetEvent());
    }
}

void TObjCheckBox::EvClicked() {
    const int state = Get();
    if (state == lastState) {
        return;
    }
    lastState = std::int16_t(state);
    if (THostWindow* host = GetHost()) {
        host->BCChanged(Attr.Id, state, 1);
    }
    const int reported = lastState;
    RaiseEvent(TEvent::evDefault, TEvInfo<int>(&reported));
}

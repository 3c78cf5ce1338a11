/*
 * Check box that remembers its last reported state, so that a click without a change can be told
 * apart. Set and RfSetState lead to SetState and user clicks to EvClicked; both paths tell the
 * host first and then raise an event carrying the state. The six face bitmaps are static and
 * shared between the check boxes through a reference count.
 */
#include "scenekit/obj_check_box.h"

#include "owl/module.h"
#include "scenekit/bmp.h"
#include "scenekit/ev_info.h"
#include "scenekit/hint_rgn.h"
#include "scenekit/host_window.h"
#include "switch_faces.h"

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

// SetFaces assigns the bitmaps by index, so the pointers must keep this order: checked and
// unchecked, then the selected pair, then the grayed pair.
TSharedSwitchFaces faces{
    TObjCheckBox::refCount,
    {&TObjCheckBox::checkedCB, &TObjCheckBox::uncheckedCB, &TObjCheckBox::selChkCB,
     &TObjCheckBox::selUnchkCB, &TObjCheckBox::grChkCB, &TObjCheckBox::grUnchkCB},
    TObjCheckBox::bmpIdsStyled,
    TObjCheckBox::bmpIdsPlain};

}  // namespace

TObjCheckBox::TObjCheckBox(TObjWindow* parent, int id, const TRect& rect, int captionId,
                           int initialState, TModule* module)
    : TObjSwitchBase(parent, id, rect, captionId, initialState, module, nullptr),
      TBoolControlBase(parent ? parent->GetHost() : nullptr, id, TObj::GetModule()),
      lastState(std::int16_t(initialState)) {
    // This Acquire is balanced by the Release in the destructor, which keeps the shared count
    // right.
    SetFaces(faces.Acquire());
    Attr.Style |= WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX;
    new THintRgn(this);  // owned by the parent window's object tree
}

TObjCheckBox::~TObjCheckBox() {
    faces.Release();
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
    // BM_SETCHECK sends no BN_CLICKED, so the reporting has to be done below. It happens even when
    // the value equals the current state and the message is skipped.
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
    // The event data takes the address of an int, while lastState is kept in 16 bits, hence the
    // local copy.
    const int reported = lastState;
    RaiseEvent(TEvent::evDefault, TEvInfo<int>(&reported));
}

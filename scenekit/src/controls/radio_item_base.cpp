/*
 * Gives radio items their button style and window class, and passes a click on to the group.
 */
#include "scenekit/radio_item_base.h"

#include "scenekit/group_box.h"

TRBImplBase::TRBImplBase(TObjWindow* parent, const TRect& rect, int id, int initialState,
                         TModule* module, TObjGroupBox* group)
    : TObjSwitchBase(parent, id, rect, id, initialState, module, group) {
    Attr.Style |= BS_AUTORADIOBUTTON;
}

const char* TRBImplBase::GetClassName() {
    return RADIO_CLASS;
}

void TRBImplBase::EvClicked() {
    // An item left unchecked stays silent, so the group hears only of the new choice.
    if (GetCheck() && Group) {
        Group->SelectionChanged(Attr.Id);
    }
    DefaultProcessing();
}

// TRBImplBase: an item of a group of switches (a radio button the owner draws) that tells its
// group when it becomes checked.
#pragma once

#include "scenekit/obj_switch.h"

class TObjGroupBox;

class TRBImplBase : public TObjSwitchBase {
  public:
    // id: the item's id, also the id of its caption string in module.
    TRBImplBase(TObjWindow* parent, const TRect& rect, int id, int initialState, TModule* module,
                TObjGroupBox* group);

    const char* GetClassName() override;
    // Tells the group when the item is now checked, then the default processing.
    void EvClicked() override;
};

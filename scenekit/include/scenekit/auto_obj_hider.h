// TAutoHider: a child that switches its parent (and the parent's subtree) on and off with a
// show/hide control of the simulation window. It draws nothing, has its parent's id and the
// reference point (0, 0), and takes no part in hints.
#pragma once

#include "scenekit/auto_obj.h"
#include "scenekit/empty_obj.h"

class TAutoHider : public TEmptyObj, public TAutoObjBase {
  public:
    // id 0: the hider's id, which is its parent's.
    TAutoHider(TObj* parent, int id = 0);

    // The object's id; the control's is TShowHideBase::GetId.
    using TEmptyObj::GetId;

    // State 0 switches the parent off, 1 on again; then the window is redrawn when it works.
    void ChangeState() override;
};

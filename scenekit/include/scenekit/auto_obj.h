// TAutoObjBase: ties an object of the tree to a show/hide control of its simulation window,
// so that the host program can switch parts of an experiment by control id. Every change of
// the control's state (even to the same value) redraws the object's window whole.
#pragma once

#include "hostlink/control_bases.h"

class TObj;

class TAutoObjBase : public TShowHideBase {
  public:
    // Registered in the "sh" registrar of the object's host under id (0: the object's id),
    // named from the object's module. Requires an object with a host.
    TAutoObjBase(TObj* object, int id);

    // ShowAll of the object's window.
    void ChangeState() override;

    TObj* GetObject() const { return obj; }

  protected:
    TObj* obj;  // not owned
};

#include "scenekit/auto_obj.h"

#include "classlib/checks.h"
#include "scenekit/host_window.h"
#include "scenekit/obj.h"
#include "scenekit/obj_window.h"

namespace {

TObj* Checked(TObj* _obj) {
    PRECONDITION(_obj, "_obj");
    return _obj;
}

// The host as the window of the control; null (refused by the control base) without one.
TControlRegistrars* WindowOf(TObj* _obj) {
    THostWindow* host = Checked(_obj)->GetHost();
    return host ? static_cast<TSimulationWindow*>(host) : nullptr;
}

}  // namespace

TAutoObjBase::TAutoObjBase(TObj* object, int id)
    : TShowHideBase(WindowOf(object), id ? id : Checked(object)->GetId(),
                    Checked(object)->GetModule()),
      obj(object) {}

void TAutoObjBase::ChangeState() {
    if (TObjWindow* window = obj->GetTheWindow()) {
        window->ShowAll();
    }
}

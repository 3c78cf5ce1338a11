/*
 * Switches its parent object, and the subtree below it, on or off with the control's state, then
 * repaints a working window.
 */
#include "scenekit/auto_obj_hider.h"

#include "scenekit/obj_window.h"

TAutoHider::TAutoHider(TObj* parent, int id)
    : TEmptyObj(parent, TPoint(0, 0)), TAutoObjBase(this, id) {}

void TAutoHider::ChangeState() {
    if (TObj* parent = GetParent()) {
        parent->EnableWork(GetState());
    }
    TObjWindow* window = GetTheWindow();
    if (window && window->WorksNow()) {
        window->ShowAll();
    }
}

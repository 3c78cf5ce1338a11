#include "hostlink/control_bases.h"

#include "classlib/checks.h"
#include "hostlink/control_registrar.h"
#include "hostlink/resource_readers.h"

TShowHideBase::TShowHideBase(int id, TModule* module)
    : id(static_cast<std::int16_t>(id)), name(LoadName(id, module)) {}

TShowHideBase::TShowHideBase(TControlRegistrars* window, int id, TModule* module)
    : TShowHideBase(id, module) {
    PRECONDITION(window, "window");
    window->shRegistrar.Register(this, id);
}

TShowHideBase::~TShowHideBase() = default;

void TShowHideBase::SetState(int newState) {
    state = static_cast<std::int16_t>(newState);
    ChangeState();
}

TFloatingControlBase::TFloatingControlBase(TControlRegistrars* window, int id, TModule* module)
    : TShowHideBase(id, module) {
    PRECONDITION(window, "window");
    window->fcRegistrar.Register(this, id);
}

TIntegerControlBase::TIntegerControlBase(TControlRegistrars* window, int id, TModule* module)
    : TShowHideBase(id, module) {
    PRECONDITION(window, "window");
    window->icRegistrar.Register(this, id);
}

TPointControlBase::TPointControlBase(TControlRegistrars* window, int id, TModule* module)
    : TShowHideBase(id, module) {
    PRECONDITION(window, "window");
    window->pcRegistrar.Register(this, id);
}

TBoolControlBase::TBoolControlBase(TControlRegistrars* window, int id, TModule* module)
    : TShowHideBase(id, module) {
    PRECONDITION(window, "window");
    window->bcRegistrar.Register(this, id);
}

TStringControlBase::TStringControlBase(TControlRegistrars* window, int id, TModule* module)
    : TShowHideBase(id, module) {
    PRECONDITION(window, "window");
    window->scRegistrar.Register(this, id);
}

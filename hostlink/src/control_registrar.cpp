#include "hostlink/control_registrar.h"

#include <algorithm>
#include <cstdio>

#include "classlib/checks.h"

void TControlRegistrarImpl::Register(TShowHideBase* control, int id) {
    PRECONDITION(control, "control");
    const TControlPtr entry{control, static_cast<std::int16_t>(id)};
    auto at =
        std::upper_bound(entries.begin(), entries.end(), entry,
                         [](const TControlPtr& a, const TControlPtr& b) { return a.id < b.id; });
    entries.insert(at, entry);
}

TShowHideBase* TControlRegistrarImpl::operator[](int i) const {
    CHECK(i >= 0 && i < GetControlsNum(), "i >= 0 && i < GetControlsNum()");
    return entries[static_cast<std::size_t>(i)].control;
}

int TControlRegistrarImpl::Find(const std::string& name) const {
    for (std::size_t i = 0; i < entries.size() && i < std::size_t(kNotFound); ++i) {
        if (entries[i].control->GetName() == name) {
            return static_cast<int>(i);
        }
    }
    return kNotFound;
}

void TControlRegistrarImpl::SetDefaultNames(const char* prefix) {
    int counter = 0;
    for (const TControlPtr& entry : entries) {
        if (entry.control->GetName().empty()) {
            char name[64];
            std::snprintf(name, sizeof name, "%.40s%d", prefix ? prefix : "", counter++);
            entry.control->SetName(name);
        }
    }
}

void TControlRegistrars::SetDefaultNames() {
    shRegistrar.SetDefaultNames("sh");
    fcRegistrar.SetDefaultNames("fc");
    icRegistrar.SetDefaultNames("ic");
    pcRegistrar.SetDefaultNames("pc");
    bcRegistrar.SetDefaultNames("bc");
    scRegistrar.SetDefaultNames("sc");
}

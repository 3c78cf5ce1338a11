#include "scenekit_mech/scenekit_mech_module.h"

#include "owl/module.h"
#include "platform/module_address.h"

TModule* GetScenekitMechModule() {
    static TModule module(
        "scenekit_mech",
        platform::ModuleOfAddress(reinterpret_cast<const void*>(&GetScenekitMechModule)));
    return &module;
}

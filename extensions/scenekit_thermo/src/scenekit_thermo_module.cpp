#include "scenekit_thermo/scenekit_thermo_module.h"

#include "owl/module.h"
#include "platform/module_address.h"

TModule* GetScenekitThermoModule() {
    static TModule module(
        "scenekit_thermo",
        platform::ModuleOfAddress(reinterpret_cast<const void*>(&GetScenekitThermoModule)));
    return &module;
}

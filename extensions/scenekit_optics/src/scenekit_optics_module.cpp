#include "scenekit_optics/scenekit_optics_module.h"

#include "owl/module.h"
#include "platform/module_address.h"

TModule* GetScenekitOpticsModule() {
    static TModule module(
        "scenekit_optics",
        platform::ModuleOfAddress(reinterpret_cast<const void*>(&GetScenekitOpticsModule)));
    return &module;
}

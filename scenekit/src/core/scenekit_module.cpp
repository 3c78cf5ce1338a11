/*
 * Gives one module object, made on the first call, for the library that holds this function's
 * address.
 */
#include "scenekit/scenekit_module.h"

#include "owl/module.h"
#include "platform/module_address.h"

TModule* GetScenekitModule() {
    static TModule module(
        "scenekit", platform::ModuleOfAddress(reinterpret_cast<const void*>(&GetScenekitModule)));
    return &module;
}

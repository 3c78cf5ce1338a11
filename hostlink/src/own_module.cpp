#include "own_module.h"

#include "hostlink/cursors.h"
#include "owl/module.h"
#include "platform/module_address.h"

namespace hostlink {

TModule& OwnModule() {
    static TModule module("hostlink",
                          platform::ModuleOfAddress(reinterpret_cast<const void*>(&OwnModule)));
    return module;
}

}  // namespace hostlink

TModule* GetCursorsModule() {
    return &hostlink::OwnModule();
}

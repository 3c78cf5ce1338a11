#include "own_module.h"

#include "owl/module.h"
#include "platform/module_address.h"

namespace simcontrol {

TModule& OwnModule() {
    static TModule module("simcontrol",
                          platform::ModuleOfAddress(reinterpret_cast<const void*>(&OwnModule)));
    return module;
}

}  // namespace simcontrol

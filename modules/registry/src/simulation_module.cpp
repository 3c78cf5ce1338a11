#include "registry/simulation_module.h"

#include <string>

#include "owl/module.h"
#include "platform/module_address.h"

namespace {

// The file name without directory and extension.
std::string BaseName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

TModule* GetSimulationModule() {
    static TModule module = [] {
        HINSTANCE instance =
            platform::ModuleOfAddress(reinterpret_cast<const void*>(&GetSimulationModule));
        char path[1024] = {};
        ::GetModuleFileName(instance, path, sizeof path);
        return TModule(BaseName(path).c_str(), instance);
    }();
    return &module;
}

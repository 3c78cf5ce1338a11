#include "simulation_module_access.h"

#include <exception>

#include "hostlink/simulation_exports.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "own_module.h"
#include "simcontrol_ids.h"

namespace simcontrol {

namespace exports = lab::simulation_exports;

std::unique_ptr<TModule> LoadModule(const std::string& path) {
    try {
        auto module = std::make_unique<TModule>(path.c_str());
        if (module->IsLoaded()) {
            return module;
        }
    } catch (const std::exception&) {
    }
    return nullptr;
}

bool IsSimulationModule(const TModule& module) {
    return module.GetProcAddress(exports::createWindow) &&
           module.GetProcAddress(exports::getResId) && module.GetProcAddress(exports::getNum);
}

int SimulationsNum(const TModule& module) {
    if (!IsSimulationModule(module)) {
        return 0;
    }
    const auto num = reinterpret_cast<exports::TGetNum>(module.GetProcAddress(exports::getNum));
    const int n = num();
    return n > 0 ? n : 0;
}

std::int16_t SimulationResId(const TModule& module, std::int16_t index) {
    if (index < 0 || index >= SimulationsNum(module)) {
        return -1;
    }
    const auto resId =
        reinterpret_cast<exports::TGetResId>(module.GetProcAddress(exports::getResId));
    return resId(index);
}

std::unique_ptr<TIcon> SimulationIcon(const TModule& module, std::int16_t resId) {
    HICON icon = resId > 0 ? module.LoadIcon(TResId(unsigned(resId))) : nullptr;
    if (!icon) {
        icon = OwnModule().LoadIcon(TResId(IDI_SIMULATION));
    }
    if (!icon) {
        icon = ::LoadIcon(nullptr, IDI_APPLICATION);
    }
    // A copy: the module's resources go when the module is freed.
    HICON copy = icon ? ::CopyIcon(icon) : nullptr;
    return copy ? std::make_unique<TIcon>(copy, AutoDelete) : nullptr;
}

}  // namespace simcontrol

#include "simcontrol/simulations_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

#include "hostlink/environment.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "owl/gdiobjec.h"
#include "owl/module.h"
#include "platform/paths.h"
#include "simulation_module_access.h"

namespace {

bool HasSimExtension(const std::string& name) {
    const std::string ext = TEnvironment::simExt;  // ".SIM"
    if (name.size() <= ext.size()) {
        return false;
    }
    const std::string tail = name.substr(name.size() - ext.size());
    return std::equal(tail.begin(), tail.end(), ext.begin(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) ==
               std::toupper(static_cast<unsigned char>(b));
    });
}

bool IsAbsolute(const char* name) {
    return name && (name[0] == '/' || name[0] == '\\');
}

// The directory whose modules are listed: the start directory, or the program's own directory
// (where bare module names are loaded from) while there is none; never the current directory.
std::string ModuleDirectory() {
    if (!TEnvironment::startPath.empty()) {
        return platform::TranslatePath(TEnvironment::startPath);
    }
    char program[4096];
    const int n = ::GetModuleFileName(nullptr, program, sizeof program);
    const std::string path(program, std::size_t(n > 0 ? n : 0));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

TSimulationsList::TItem::TItem() = default;
TSimulationsList::TItem::~TItem() = default;

TSimulationsList::TSimulationsList(int scan) {
    if (!scan) {
        return;
    }
    const std::string dir = ModuleDirectory();
    if (dir.empty()) {
        return;
    }
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || fileEc) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (HasSimExtension(name)) {
            names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        ReadModule(name);
    }
}

TSimulationsList::~TSimulationsList() = default;

void TSimulationsList::ReadModule(const std::string& fileName) {
    std::unique_ptr<TModule> module =
        simcontrol::LoadModule(SimulationModulePath(fileName.c_str()));
    if (!module || !simcontrol::IsSimulationModule(*module)) {
        skipped.push_back(fileName);
        return;
    }
    const int num = simcontrol::SimulationsNum(*module);
    for (int i = 0; i < num; ++i) {
        const std::int16_t resId = simcontrol::SimulationResId(*module, std::int16_t(i));
        auto item = std::make_unique<TItem>();
        item->moduleName = fileName;
        item->simNumber = std::int16_t(i);
        item->resId = resId;
        try {
            item->title = TmpString(resId, module.get());
            item->identifier = LoadSimId(resId, module.get());
        } catch (const std::exception&) {
            // Texts that cannot be read stay empty; the simulation is still listed.
        }
        item->iconOwner = simcontrol::SimulationIcon(*module, resId);
        item->icon = item->iconOwner.get();
        items.push_back(std::move(item));
    }
}

const TSimulationsList::TItem* FindSimulation(const TSimulationsList* list,
                                              const char* identifier) {
    if (!list || !identifier) {
        return nullptr;
    }
    for (const auto& item : list->Items()) {
        if (item->identifier == identifier) {
            return item.get();
        }
    }
    return nullptr;
}

std::string SimulationModulePath(const char* moduleName) {
    if (!moduleName) {
        return std::string();
    }
    if (IsAbsolute(moduleName)) {
        return platform::TranslatePath(moduleName);
    }
    return platform::ResolvePath(platform::JoinPath(ModuleDirectory(), moduleName));
}

std::int16_t GetSimulationResId(const char* moduleName, std::int16_t simNumber) {
    if (!moduleName || !*moduleName) {
        return -1;
    }
    std::unique_ptr<TModule> module = simcontrol::LoadModule(SimulationModulePath(moduleName));
    return module ? GetSimulationResId(module.get(), simNumber) : std::int16_t(-1);
}

std::int16_t GetSimulationResId(const TModule* module, std::int16_t simNumber) {
    if (!module || !module->IsLoaded()) {
        return -1;
    }
    return simcontrol::SimulationResId(*module, simNumber);
}

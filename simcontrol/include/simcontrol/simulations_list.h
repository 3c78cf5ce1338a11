// TSimulationsList: the simulations installed in the start directory. Every "*.SIM" file
// (extension in any letter case) of TEnvironment::startPath (the program's directory while that
// is empty, never the current directory) is loaded in file-name order, asked for its
// simulations, read and freed again; a file that is not a loadable simulation module is skipped.
// Each simulation gives one item: its module's file name, its number in the module, its icon (the
// icon resource with the simulation's resource id, else simcontrol's default simulation icon), its
// title (the string with the resource id) and its identifier (resource type 2000). The list owns
// its items and their icons.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TIcon;
class TModule;

class TSimulationsList {
  public:
    struct TItem {
        TItem();
        ~TItem();
        TItem(const TItem&) = delete;
        TItem& operator=(const TItem&) = delete;

        std::string moduleName;  // file name inside the start directory
        std::int16_t simNumber = 0;
        TIcon* icon = nullptr;  // owned by the item (iconOwner)
        std::string title;
        std::string identifier;
        std::int16_t resId = 0;

      private:
        friend class TSimulationsList;
        std::unique_ptr<TIcon> iconOwner;
    };

    // scan: 0 makes an empty list; any other value (the manager passes 1) lists the start
    // directory.
    explicit TSimulationsList(int scan);
    ~TSimulationsList();
    TSimulationsList(const TSimulationsList&) = delete;
    TSimulationsList& operator=(const TSimulationsList&) = delete;

    const std::vector<std::unique_ptr<TItem>>& Items() const { return items; }
    // The module files that were found but could not be read as simulation modules.
    const std::vector<std::string>& Skipped() const { return skipped; }

  private:
    void ReadModule(const std::string& fileName);

    std::vector<std::unique_ptr<TItem>> items;
    std::vector<std::string> skipped;
};

// The item whose identifier equals the text exactly (the first one when several do); null for
// a null list or text, or when none matches.
const TSimulationsList::TItem* FindSimulation(const TSimulationsList* list, const char* identifier);

// The resource id of simulation simNumber of the module (a file name in the start directory, or
// an absolute path); the module is loaded for the question and freed again. -1 when the module
// cannot be loaded, is not a simulation module or has no such simulation.
std::int16_t GetSimulationResId(const char* moduleName, std::int16_t simNumber);
// The same, asking a module that is loaded already.
std::int16_t GetSimulationResId(const TModule* module, std::int16_t simNumber);

// The path that a module name stands for: the name itself when absolute, else startPath + name
// (the program's directory + name while there is no start path).
std::string SimulationModulePath(const char* moduleName);

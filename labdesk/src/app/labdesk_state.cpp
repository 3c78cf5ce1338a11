// The program-wide state of the manager.
#include "labdesk_state.h"

#include <vector>

#include "data_files_list.h"
#include "new_sound.h"
#include "owl/module.h"
#include "simcontrol/simulations_list.h"
#include "tree_of_nodes.h"

// Pairs plain global pointers, read by the rest of the program, with one holder that owns the
// lists, trees and sound. Replacing a list moves its pointer at once but keeps the old list in the
// holder, while a replaced sound is stopped and destroyed straight away.
bool QuickTimeReady = false;
TMyWWM* ManagerClient = nullptr;
TDataFilesList* DataFiles = nullptr;
TSimulationsList* Simulations = nullptr;
TButtonGadget* NavigatorButton = nullptr;
TNewSound* CurrentSound = nullptr;

namespace {

struct TStateHolder {
    std::vector<std::unique_ptr<TDataFilesList>> dataLists;  // the last one is current
    std::vector<std::unique_ptr<TSimulationsList>> simulationLists;
    std::vector<std::unique_ptr<TTreeOfNodes>> trees;
    std::unique_ptr<TNewSound> sound;

    // Can run twice, from ReleaseRetiredState and again from the destructor at exit; the second
    // run finds everything empty.
    void Release() {
        trees.clear();  // sound nodes stop the current sound and unload their modules
        if (sound) {
            sound->Stop();
        }
        sound.reset();
        CurrentSound = nullptr;
        dataLists.clear();
        simulationLists.clear();
        DataFiles = nullptr;
        Simulations = nullptr;
    }
    ~TStateHolder() { Release(); }
};

TStateHolder& State() {
    // Built on first use, so it does not depend on the initialisation order of other files'
    // globals.
    static TStateHolder state;
    return state;
}

}  // namespace

void ReplaceDataFiles(std::unique_ptr<TDataFilesList> list) {
    // Taken before the move, which leaves list null. A null list clears the pointer and adds
    // nothing to the holder.
    DataFiles = list.get();
    if (list) {
        State().dataLists.push_back(std::move(list));
    }
}

void ReplaceSimulations(std::unique_ptr<TSimulationsList> list) {
    Simulations = list.get();
    if (list) {
        State().simulationLists.push_back(std::move(list));
    }
}

void RetireTree(std::unique_ptr<TTreeOfNodes> tree) {
    if (tree) {
        State().trees.push_back(std::move(tree));
    }
}

void ReplaceCurrentSound(std::unique_ptr<TNewSound> sound) {
    TStateHolder& state = State();
    if (state.sound) {
        state.sound->Stop();
    }
    state.sound = std::move(sound);
    CurrentSound = state.sound.get();
}

void ClearCurrentSound() {
    ReplaceCurrentSound(nullptr);
}

void ReleaseRetiredState() {
    State().Release();
}

TModule& GetLabdeskModule() {
    static TModule module("labdesk", ::GetModuleHandle(nullptr));
    return module;
}

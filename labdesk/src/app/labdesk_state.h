// The program-wide state of the manager: the desktop client, the current data list, the list of
// installed simulations, the navigator's control-bar button and the sound played last. Replaced
// lists and trees stay alive until the program ends, so frames opened from them stay valid.
#pragma once

#include <memory>

class TButtonGadget;
class TDataFilesList;
class TModule;
class TMyWWM;
class TNewSound;
class TSimulationsList;
class TTreeOfNodes;

extern bool QuickTimeReady;
extern TMyWWM* ManagerClient;
extern TDataFilesList* DataFiles;
extern TSimulationsList* Simulations;
extern TButtonGadget* NavigatorButton;
extern TNewSound* CurrentSound;

// Makes the list current; the previous one is kept until ReleaseRetiredState.
void ReplaceDataFiles(std::unique_ptr<TDataFilesList> list);
void ReplaceSimulations(std::unique_ptr<TSimulationsList> list);
// Keeps a replaced tree alive until ReleaseRetiredState.
void RetireTree(std::unique_ptr<TTreeOfNodes> tree);

// Stops and deletes the current sound, then makes `sound` current (null clears it).
void ReplaceCurrentSound(std::unique_ptr<TNewSound> sound);
// Stops and deletes the current sound.
void ClearCurrentSound();

// Deletes the retired trees, then the current sound, then every data list and simulation list
// (current and retired), and clears the pointers. The program calls it at the end of its run.
void ReleaseRetiredState();

// The program's own module: its icons and strings.
TModule& GetLabdeskModule();

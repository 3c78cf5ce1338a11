// TMyWWM: the desktop client. The simulation manager with the navigator, help, the about box of
// the active simulation and the two tool programs.
#pragma once

#include <memory>
#include <string>

#include "simcontrol/mdi_simulation_manager.h"

class TCommandEnabler;
class TTreeFrame;
class TTreeOfNodes;

class TMyWWM : public TMDISimulationManager {
  public:
    TMyWWM();
    ~TMyWWM() override;

    void SetupWindow() override;

    // Reads the data list, the simulations and the tree again and opens the navigator on them.
    void BuildNavigator();

    TTreeFrame* GetNavigatorFrame() const { return NavigatorFrame; }
    TTreeOfNodes* GetTree() const { return Tree.get(); }

    void CmNavigator();
    void CeNavigator(TCommandEnabler& ce);
    void CmHelpContents();
    void CmHelpUsing();
    void CmAboutSimulation();
    void CeAboutSimulation(TCommandEnabler& ce);
    void CmCalculator();
    void CmNotepad();
    void EvMDIDestroy(HWND hWnd);

  private:
    TTreeFrame* NavigatorFrame = nullptr;
    std::unique_ptr<TTreeOfNodes> Tree;
    std::string NavigatorCaption;
    std::string AboutSimulationCaption;

    DECLARE_RESPONSE_TABLE(TMyWWM);
};

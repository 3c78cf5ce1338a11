// The desktop client: the navigator, help, the active simulation's copyright and the tools.
#include "my_wwm.h"

#include "data_files_list.h"
#include "hostlink/environment.h"
#include "hostlink/resource_readers.h"
#include "hostlink/string_helpers.h"
#include "labdesk_ids.h"
#include "labdesk_state.h"
#include "owl/applicat.h"
#include "owl/buttonga.h"
#include "owl/cmdenabl.h"
#include "simcontrol/simulations_list.h"
#include "simcontrol/wait_cursor.h"
#include "tree_frame.h"
#include "tree_of_nodes.h"
#include "win/winhelp.h"

// Runs the desktop client's commands and owns the tree that the navigator shows. BuildNavigator
// reloads the data list, the simulations and the tree, then opens a frame on the new tree; it runs
// from SetupWindow, and again from CmNavigator when no frame is open. NavigatorFrame doubles as
// the open or closed state: BuildNavigator sets it, EvMDIDestroy clears it, and the navigator
// command and its enabler both test it.
DEFINE_RESPONSE_TABLE1(TMyWWM, TMDISimulationManager)
    EV_COMMAND(CM_NAVIGATOR, CmNavigator)
    EV_COMMAND_ENABLE(CM_NAVIGATOR, CeNavigator)
    EV_COMMAND(CM_HELPCONTENTS, CmHelpContents)
    EV_COMMAND(CM_HELPUSING, CmHelpUsing)
    EV_COMMAND(CM_ABOUTSIMULATION, CmAboutSimulation)
    EV_COMMAND_ENABLE(CM_ABOUTSIMULATION, CeAboutSimulation)
    EV_COMMAND(CM_CALCULATOR, CmCalculator)
    EV_COMMAND(CM_NOTEPAD, CmNotepad)
    EV_WM_MDIDESTROY
END_RESPONSE_TABLE;

namespace {

// Appends the string resource to startPath with nothing in between, so the separator has to come
// from one of the two.
std::string StartFile(int id) {
    return TEnvironment::startPath + TmpString(id, &GetLabdeskModule());
}

}  // namespace

TMyWWM::TMyWWM()
    : NavigatorCaption(TmpString(IDS_NAVIGATOR, &GetLabdeskModule())),
      AboutSimulationCaption(TmpString(IDS_ABOUTSIMULATION, &GetLabdeskModule())) {}

TMyWWM::~TMyWWM() {
    // The shared pointer is cleared only while it still points here, so another client's
    // registration would survive.
    if (ManagerClient == this) {
        ManagerClient = nullptr;
    }
    // The navigator's window objects go after this part of the client: the tree stays until
    // the program releases what it retired.
    if (Tree) {
        RetireTree(std::move(Tree));
    }
}

void TMyWWM::SetupWindow() {
    // The base class goes first, since the navigator is created as a child of this window.
    TMDISimulationManager::SetupWindow();
    BuildNavigator();
}

void TMyWWM::BuildNavigator() {
    if (NavigatorButton) {
        NavigatorButton->SetEnabled(false);
    }
    TApplication* app = GetApplication();
    // Without an application or a main window the wait cursor falls back to this client.
    TWindow* waiting =
        app && app->GetMainWindow() ? app->GetMainWindow() : static_cast<TWindow*>(this);
    TWaitCursor wait(waiting);
    ReplaceDataFiles(std::make_unique<TDataFilesList>(StartFile(IDS_DATALIST).c_str()));
    ManagerClient = this;
    ReplaceSimulations(std::make_unique<TSimulationsList>(1));
    if (Tree) {
        RetireTree(std::move(Tree));
    }
    Tree = std::make_unique<TTreeOfNodes>(StartFile(IDS_TREEFILE).c_str());
    // The frame gets a bare pointer to the tree while Tree keeps the ownership, so a tree that is
    // replaced is retired, not deleted on the spot.
    NavigatorFrame =
        new TTreeFrame(*this, NavigatorCaption.c_str(), TSize(400, 300), Tree.get(), 1, 0);
    NavigatorFrame->SetIcon(&GetLabdeskModule(), TResId(IDI_NAVIGATOR));
    NavigatorFrame->Create();
}

void TMyWWM::CmNavigator() {
    if (!NavigatorFrame) {
        BuildNavigator();
    }
}

void TMyWWM::CeNavigator(TCommandEnabler& ce) {
    ce.Enable(NavigatorFrame == nullptr);
}

void TMyWWM::CmHelpContents() {
    ::WinHelp(HWindow, StartFile(IDS_HELPFILE).c_str(), HELP_CONTENTS, 0);
}

void TMyWWM::CmHelpUsing() {
    ::WinHelp(HWindow, StartFile(IDS_HELPFILE).c_str(), HELP_HELPONHELP, 0);
}

void TMyWWM::CmAboutSimulation() {
    const TActiveSimulation* active = GetActiveSimulation();
    if (!active || !active->module) {
        return;  // the enabler keeps the command grey then
    }
    // The resource number is looked up by the simulation's number, and the text is read from the
    // simulation's own module.
    const std::int16_t resId = GetSimulationResId(active->module, active->simNumber);
    const std::string text = LoadCopyright(resId, active->module);
    MessageBox(text.c_str(), AboutSimulationCaption.c_str(), MB_OK | MB_ICONINFORMATION);
}

void TMyWWM::CeAboutSimulation(TCommandEnabler& ce) {
    ce.Enable(GetActiveSimulation() != nullptr);
}

void TMyWWM::CmCalculator() {
    ::WinExec("calc.exe", SW_SHOWNORMAL);  // a failure is ignored
}

void TMyWWM::CmNotepad() {
    ::WinExec("notepad.exe", SW_SHOWNORMAL);
}

void TMyWWM::EvMDIDestroy(HWND hWnd) {
    // Only the navigator's own handle resets the pointer, which lets CmNavigator build a new one;
    // the base class is told of every destroyed child.
    if (NavigatorFrame && NavigatorFrame->HWindow == hWnd) {
        NavigatorFrame = nullptr;
    }
    TMDISimulationManager::EvMDIDestroy(hWnd);
}

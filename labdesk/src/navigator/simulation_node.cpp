// A simulation of the topic tree.
#include "simulation_node.h"

#include "labdesk_state.h"
#include "my_wwm.h"
#include "owl/applicat.h"
#include "owl/gdiobjec.h"
#include "sim_decorated_fww.h"
#include "simcontrol/wait_cursor.h"

// Ties an identifier to an entry of the simulation list and opens that simulation in a frame. The
// lookup happens once, in the constructor, so Simulations must be set before the node is made;
// otherwise Entry stays null and Activate only shows a message.
TSimulationNode::TSimulationNode(const char* identifier)
    : Identifier(identifier ? identifier : "") {
    if (Simulations) {
        Entry = FindSimulation(Simulations, Identifier.c_str());
    }
}

int TSimulationNode::Activate(TNodeReference* reference) {
    TApplication* app = GetApplicationObject();
    if (!Entry) {
        const char* caption = app ? app->GetName() : "";
        ::MessageBox(ManagerClient ? ManagerClient->GetHandle() : nullptr,
                     "No simulation for this node", caption, MB_OK);
        return 0;
    }
    if (!ManagerClient) {
        return 0;
    }
    // The wait cursor object lives until the function returns, so it spans both building and
    // creating the frame.
    TWaitCursor wait(app ? app->GetMainWindow() : nullptr);
    auto* frame = new TSimDecoratedFWW(*ManagerClient, Entry->moduleName.c_str(), Entry->simNumber,
                                       reference);
    frame->Create();  // the desktop client owns the frame from now on
    return 0;
}

void TSimulationNode::SetDefaultIcon() {
    if (Entry && Entry->icon) {
        // The node takes its own copy, which the TIcon deletes, so the entry's icon is left
        // untouched.
        if (HICON copy = ::CopyIcon(*Entry->icon)) {
            Picture = std::make_unique<TIcon>(copy, AutoDelete);
            return;
        }
    }
    LoadIcon(IDI_NODE_SIMULATION);
}

void TSimulationNode::SetDefaultName() {
    Name = Entry ? Entry->title : Identifier;
}

#include "simcontrol/managed_mdi_child.h"

#include "simcontrol/simulation_manager.h"

TManagedMDIChild::TManagedMDIChild(TMDIClient& parent, const char* title, TWindow* client,
                                   bool shrinkToClient)
    : TMDIChild(parent, title, client, shrinkToClient) {
    if (auto* m = dynamic_cast<TSimulationManager*>(&parent)) {
        m->AddManagedChild(this);
    }
}

TManagedMDIChild::~TManagedMDIChild() {
    if (manager) {
        manager->RemoveManagedChild(this);
        manager = nullptr;
    }
}

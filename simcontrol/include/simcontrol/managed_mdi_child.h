// TManagedMDIChild: an MDI child that its client's simulation manager knows of: it joins the
// manager's list when constructed and leaves it when destroyed.
#pragma once

#include "owl/mdichild.h"

class TSimulationManager;

class TManagedMDIChild : public TMDIChild {
  public:
    TManagedMDIChild(TMDIClient& parent, const char* title, TWindow* client,
                     bool shrinkToClient = true);
    ~TManagedMDIChild() override;

    // The manager of the client, null when the client is no simulation manager (or is gone).
    TSimulationManager* GetManager() const { return manager; }

  private:
    friend class TSimulationManager;  // forgets itself when it goes first
    TSimulationManager* manager = nullptr;
};

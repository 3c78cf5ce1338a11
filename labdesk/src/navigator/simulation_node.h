// TSimulationNode: opens an installed simulation, found by its identifier in the current list of
// installed simulations.
#pragma once

#include <string>

#include "node_description.h"
#include "simcontrol/simulations_list.h"

class TSimulationNode : public TNodeDescription {
  public:
    // The entry of `identifier` in the current Simulations (none without a list).
    explicit TSimulationNode(const char* identifier);
    int Activate(TNodeReference* reference) override;
    void SetDefaultIcon() override;
    void SetDefaultName() override;

    const TSimulationsList::TItem* GetEntry() const { return Entry; }
    const std::string& GetIdentifier() const { return Identifier; }

  private:
    const TSimulationsList::TItem* Entry = nullptr;
    std::string Identifier;
};

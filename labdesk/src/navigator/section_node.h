// TSectionNode: a topic that only holds other places; activating it expands or collapses it.
#pragma once

#include "node_description.h"

class TSectionNode : public TNodeDescription {
  public:
    TSectionNode() = default;
    int Activate(TNodeReference* reference) override;
    void SetDefaultIcon() override;
    void SetDefaultName() override;
};

// TProblemNode: opens a value problem whose values are a block of a data file.
#pragma once

#include <cstdint>

#include "node_description.h"

class TProblemNode : public TNodeDescription {
  public:
    TProblemNode(std::int32_t key, std::int32_t blockId);
    int Activate(TNodeReference* reference) override;
    void SetDefaultIcon() override;
    void SetDefaultName() override;

    std::int32_t GetKey() const { return Key; }
    std::int32_t GetBlockId() const { return BlockId; }

  private:
    std::int32_t Key;
    std::int32_t BlockId;
};

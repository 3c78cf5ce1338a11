// TSoundNode: plays a wave sound held in a module named by the data list.
#pragma once

#include <cstdint>
#include <memory>

#include "node_description.h"

class TModule;

class TSoundNode : public TNodeDescription {
  public:
    // Loads the module TEnvironment::startPath + the key's file name; without a file or when it
    // cannot be loaded the node has no sound.
    TSoundNode(std::int32_t key, std::int32_t resId);
    // Stops and deletes the current sound, then unloads the module.
    ~TSoundNode() override;
    int Activate(TNodeReference* reference) override;
    void SetDefaultIcon() override;
    void SetDefaultName() override;

    std::int32_t GetResId() const { return ResId; }
    TModule* GetModule() const { return Module.get(); }

  private:
    std::int32_t ResId;
    std::unique_ptr<TModule> Module;
};

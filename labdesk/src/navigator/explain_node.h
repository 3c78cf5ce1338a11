// TExplainNode: opens a help file of the data list at a context.
#pragma once

#include <cstdint>
#include <string>

#include "node_description.h"

class TExplainNode : public TNodeDescription {
  public:
    // path = TEnvironment::startPath + the key's file name (empty without one).
    TExplainNode(std::int32_t key, std::int32_t context);
    // Closes the help file first.
    ~TExplainNode() override;
    int Activate(TNodeReference* reference) override;
    void SetDefaultIcon() override;
    void SetDefaultName() override;

    const std::string& GetPath() const { return Path; }
    std::int32_t GetContext() const { return Context; }

  private:
    std::string Path;
    std::int32_t Context;
};

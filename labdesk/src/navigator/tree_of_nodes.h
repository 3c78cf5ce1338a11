// TTreeOfNodes: the topic tree read from the tree file, a sequence of 32-byte records. It owns
// the root place, and through it every place and description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "node_reference.h"

class TNodeDescription;
struct TTreeRecord;

class TTreeOfNodes {
  public:
    // Reads the tree file; "Can not open tree file" when it cannot be opened (the bare root).
    explicit TTreeOfNodes(const char* path);
    // A tree from the bytes of a tree file (no message box).
    static std::unique_ptr<TTreeOfNodes> FromBytes(const std::uint8_t* data, std::size_t size);
    ~TTreeOfNodes();
    TTreeOfNodes(const TTreeOfNodes&) = delete;
    TTreeOfNodes& operator=(const TTreeOfNodes&) = delete;

    TNodeReference& GetRoot() { return Root; }
    const TNodeReference& GetRoot() const { return Root; }
    // Every description made while reading, in file order (not owned).
    const std::vector<std::weak_ptr<TNodeDescription>>& GetDescriptions() const {
        return Descriptions;
    }

    // The description a record of a kind 0 to 5 makes; null for any other kind.
    static std::shared_ptr<TNodeDescription> MakeDescription(const TTreeRecord& record);

  private:
    TTreeOfNodes();
    void Read(const std::uint8_t* data, std::size_t size);

    std::vector<std::weak_ptr<TNodeDescription>> Descriptions;
    TNodeReference Root;
};

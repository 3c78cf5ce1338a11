// Fuzzes the topic tree reader: any bytes give a tree whose places all have descriptions and
// parents, and which is destroyed cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "node_reference.h"
#include "tree_of_nodes.h"

namespace {

std::size_t Check(const TNodeReference& place) {
    std::size_t count = 1;
    for (const auto& child : place.GetChildren()) {
        if (!child->GetDescription() || child->GetParent() != &place) {
            std::abort();
        }
        count += Check(*child);
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto tree = TTreeOfNodes::FromBytes(data, size);
    if (Check(tree->GetRoot()) > size / 32 + 1) {
        std::abort();
    }
    return 0;
}

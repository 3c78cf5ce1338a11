// A place of the topic tree.
#include "node_reference.h"

#include "node_description.h"

TNodeReference::TNodeReference(std::shared_ptr<TNodeDescription> description,
                               TNodeReference* parent, std::int16_t kind, std::int16_t visibility)
    : Description(std::move(description)), Parent(parent), Kind(kind), Visibility(visibility) {}

TNodeReference::~TNodeReference() {
    // Children first, each destroying its own children first; the description goes with the
    // last place that shares it.
    while (!Children.empty()) {
        Children.pop_back();
    }
    Description.reset();
}

TNodeReference* TNodeReference::AddChild(std::unique_ptr<TNodeReference> child) {
    if (!child) {
        return nullptr;
    }
    child->Parent = this;
    Children.push_back(std::move(child));
    return Children.back().get();
}

TNodeReference* TNodeReference::LastChild() const {
    return Children.empty() ? nullptr : Children.back().get();
}

TNodeReference* TNodeReference::FindChild(std::int16_t kind) const {
    for (const auto& child : Children) {
        if (child->Kind == kind) {
            return child.get();
        }
    }
    return nullptr;
}

bool TNodeReference::IsLastChild() const {
    return !Parent || Parent->LastChild() == this;
}

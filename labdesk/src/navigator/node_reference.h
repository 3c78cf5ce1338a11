// TNodeReference: a place of the topic tree. It shares its description with the links to it and
// owns its children, in file order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class TNodeDescription;

class TNodeReference {
  public:
    // The root has no description and no parent.
    TNodeReference(std::shared_ptr<TNodeDescription> description, TNodeReference* parent,
                   std::int16_t kind, std::int16_t visibility);
    // Destroys the children first, then lets go of the description (deleted with its last
    // place).
    ~TNodeReference();
    TNodeReference(const TNodeReference&) = delete;
    TNodeReference& operator=(const TNodeReference&) = delete;

    // Appends a child and answers it.
    TNodeReference* AddChild(std::unique_ptr<TNodeReference> child);
    TNodeReference* LastChild() const;
    // The first direct child whose kind field equals `kind` (a link, kind 6, is never found as
    // another kind); null when none.
    TNodeReference* FindChild(std::int16_t kind) const;
    bool HasChildren() const { return !Children.empty(); }
    const std::vector<std::unique_ptr<TNodeReference>>& GetChildren() const { return Children; }
    // Whether this place is the last child of its parent (the root is).
    bool IsLastChild() const;

    TNodeDescription* GetDescription() const { return Description.get(); }
    const std::shared_ptr<TNodeDescription>& SharedDescription() const { return Description; }
    TNodeReference* GetParent() const { return Parent; }
    std::int16_t GetKind() const { return Kind; }
    std::int16_t GetVisibility() const { return Visibility; }

  private:
    std::shared_ptr<TNodeDescription> Description;
    TNodeReference* Parent;
    std::int16_t Kind;
    std::int16_t Visibility;
    std::vector<std::unique_ptr<TNodeReference>> Children;
};

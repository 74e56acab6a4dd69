#pragma once
// The ordered items of a scroll view's inner container: a list view's items, a page view's
// pages. Each listed item is a child of the container and is retained by the list as well, so
// removing it from the list never frees it in the middle of a layout pass. An item that left
// the container some other way (removeFromParent) drops out of the list at the next call.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine::ui {

class ContainerItems {
public:
    // The container the items are children of; set once by the view's init.
    void setContainer(Node* container) { container_ = container; }

    // Adds `item` (which must have no parent) to the container and lists it at `index`
    // (clamped to the end).
    void insert(Node* item, std::size_t index);
    // Removes the item at `index` from the list and the container (with clean-up); false when
    // there is none.
    bool removeAt(std::size_t index);
    void removeAll();

    // The listed items, in order.
    const std::vector<RefPtr<Node>>& list() const;
    std::vector<Node*> nodes() const;
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    // Null when out of range.
    Node* at(std::size_t index) const;
    // -1 when not listed.
    int indexOf(const Node* item) const;

private:
    Node* container_ = nullptr;
    mutable std::vector<RefPtr<Node>> items_;
};

}  // namespace engine::ui

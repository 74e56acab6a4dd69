/*
 * Keeps an ordered list of a container's children in step with the container. Reads go through
 * list(), which first drops entries whose parent is no longer the container, so an index taken
 * earlier may have shifted by the next call.
 */
#include "engine/ui/ContainerItems.h"

#include <algorithm>

namespace engine::ui {

void ContainerItems::insert(Node* item, std::size_t index) {
    if (!container_ || !item) return;
    index = std::min(index, list().size());
    // Added to the container first, since list() would drop an entry without that parent.
    container_->addChild(item);
    items_.insert(items_.begin() + std::ptrdiff_t(index), RefPtr<Node>(item));
}

bool ContainerItems::removeAt(std::size_t index) {
    if (index >= list().size()) return false;
    // This reference keeps the item alive until removeChild returns.
    RefPtr<Node> item = items_[index];
    items_.erase(items_.begin() + std::ptrdiff_t(index));
    container_->removeChild(item.get(), true);
    return true;
}

void ContainerItems::removeAll() {
    // The list is emptied before any child is removed, so code run by a removal finds no stale
    // entries.
    std::vector<RefPtr<Node>> items = std::move(items_);
    items_.clear();
    for (const RefPtr<Node>& item : items) {
        if (item->getParent() == container_) container_->removeChild(item.get(), true);
    }
}

const std::vector<RefPtr<Node>>& ContainerItems::list() const {
    std::erase_if(items_, [this](const RefPtr<Node>& item) { return item->getParent() != container_; });
    return items_;
}

std::vector<Node*> ContainerItems::nodes() const {
    std::vector<Node*> nodes;
    nodes.reserve(list().size());
    for (const RefPtr<Node>& item : items_) nodes.push_back(item.get());
    return nodes;
}

Node* ContainerItems::at(std::size_t index) const {
    return index < list().size() ? items_[index].get() : nullptr;
}

int ContainerItems::indexOf(const Node* item) const {
    const auto& items = list();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item) return int(i);
    }
    return -1;
}

}  // namespace engine::ui

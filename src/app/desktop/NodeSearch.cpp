#include "app/desktop/NodeSearch.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace app {

namespace {

// Children are drawn after their parent and later siblings over earlier ones, so the top of
// the drawing order is the last child's subtree, searched the same way, then its parent.
engine::Node* searchFromTop(engine::Node* node, std::string_view name) {
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Node* child = *it;
        if (!child->isVisible()) continue;
        if (engine::Node* found = searchFromTop(child, name)) return found;
        if (child->getName() == name) return child;
    }
    return nullptr;
}

void collectShown(engine::Node* node, std::string_view name, std::vector<engine::Node*>& found) {
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (child->getName() == name) found.push_back(child);
        collectShown(child, name, found);
    }
}

}  // namespace

std::vector<engine::Node*> findShownNodesInReadingOrder(engine::Node* root, std::string_view name) {
    std::vector<engine::Node*> found;
    if (!root || !root->isVisible() || name.empty()) return found;
    collectShown(root, name, found);
    std::stable_sort(found.begin(), found.end(), [](engine::Node* a, engine::Node* b) {
        const engine::Vec2 pa = worldCentreOf(*a), pb = worldCentreOf(*b);
        if (pa.y != pb.y) return pa.y > pb.y;  // design points grow upwards
        return pa.x < pb.x;
    });
    return found;
}

engine::Node* findTopShownNode(engine::Node* root, std::string_view name) {
    if (!root || !root->isVisible() || name.empty()) return nullptr;
    return searchFromTop(root, name);
}

engine::Vec2 worldCentreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace app

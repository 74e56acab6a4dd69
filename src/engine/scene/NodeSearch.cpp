#include "engine/scene/NodeSearch.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// The world-space bounding box of a node's content rectangle.
Rect worldBounds(const Node& node) {
    const Size& size = node.getContentSize();
    const Vec2 corners[] = {node.convertToWorldSpace(Vec2(0, 0)), node.convertToWorldSpace(Vec2(size.width, 0)),
                            node.convertToWorldSpace(Vec2(0, size.height)),
                            node.convertToWorldSpace(Vec2(size.width, size.height))};
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vec2& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

// The reverse of the drawing order (children kept sorted by z): the children with z of 0 and
// above from the last, then the node itself, then the children below it from the last. A node
// whose centre a clipping ancestor cuts away is not shown.
Node* searchFromTop(Node* node, std::string_view name, bool candidate, std::optional<Rect> clip) {
    if (node->isClippingEnabled()) clip = clip ? clip->intersection(worldBounds(*node)) : worldBounds(*node);
    const auto& children = node->getChildren();
    auto it = children.rbegin();
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) {
        if (!(*it)->isVisible()) continue;
        if (Node* found = searchFromTop(*it, name, true, clip)) return found;
    }
    if (candidate && node->getName() == name && (!clip || clip->containsPoint(worldCentreOf(*node)))) return node;
    for (; it != children.rend(); ++it) {
        if (!(*it)->isVisible()) continue;
        if (Node* found = searchFromTop(*it, name, true, clip)) return found;
    }
    return nullptr;
}

// Every shown node of that name, in any order, with the same rules as searchFromTop.
void collectShown(Node* node, std::string_view name, bool candidate, std::optional<Rect> clip,
                  std::vector<Node*>& found) {
    if (node->isClippingEnabled()) clip = clip ? clip->intersection(worldBounds(*node)) : worldBounds(*node);
    if (candidate && node->getName() == name && (!clip || clip->containsPoint(worldCentreOf(*node)))) {
        found.push_back(node);
    }
    for (Node* child : node->getChildren()) {
        if (child->isVisible()) collectShown(child, name, true, clip, found);
    }
}

}  // namespace

std::vector<Node*> findShownNodesInReadingOrder(Node* root, std::string_view name) {
    std::vector<Node*> found;
    if (!root || !root->isVisible() || name.empty()) return found;
    collectShown(root, name, false, std::nullopt, found);
    std::stable_sort(found.begin(), found.end(), [](Node* a, Node* b) {
        const Vec2 pa = worldCentreOf(*a), pb = worldCentreOf(*b);
        if (pa.y != pb.y) return pa.y > pb.y;  // design points grow upwards
        return pa.x < pb.x;
    });
    return found;
}

Node* findTopShownNode(Node* root, std::string_view name) {
    if (!root || !root->isVisible() || name.empty()) return nullptr;
    return searchFromTop(root, name, false, std::nullopt);
}

Vec2 worldCentreOf(const Node& node) {
    const Size& size = node.getContentSize();
    return node.convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

}  // namespace engine

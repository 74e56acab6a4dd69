#include "engine/scene/NodeSearch.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// The clip in force below node: narrowed to its world box when it clips its children.
std::optional<Rect> clipBelow(const Node& node, std::optional<Rect> clip) {
    if (!node.isClippingEnabled()) return clip;
    const Rect box = node.getWorldBoundingBox();
    return clip ? clip->intersection(box) : box;
}

// Whether node is a shown node of that name: a candidate, and no clipping ancestor cuts its
// centre away (visibility is checked on the way down).
bool isShownMatch(const Node& node, std::string_view name, bool candidate, const std::optional<Rect>& clip) {
    return candidate && node.getName() == name && (!clip || clip->containsPoint(worldCentreOf(node)));
}

// The reverse of the drawing order (children kept sorted by z): the children with z of 0 and
// above from the last, then the node itself, then the children below it from the last.
Node* searchFromTop(Node* node, std::string_view name, bool candidate, std::optional<Rect> clip) {
    const std::optional<Rect> childClip = clipBelow(*node, clip);
    const auto& children = node->getChildren();
    auto it = children.rbegin();
    const auto searchChild = [&](Node* child) -> Node* {
        return child->isVisible() ? searchFromTop(child, name, true, childClip) : nullptr;
    };
    for (; it != children.rend() && (*it)->getLocalZOrder() >= 0; ++it) {
        if (Node* found = searchChild(*it)) return found;
    }
    if (isShownMatch(*node, name, candidate, childClip)) return node;
    for (; it != children.rend(); ++it) {
        if (Node* found = searchChild(*it)) return found;
    }
    return nullptr;
}

// Every shown node of that name, in any order, with the same rules as searchFromTop.
void collectShown(Node* node, std::string_view name, bool candidate, std::optional<Rect> clip,
                  std::vector<Node*>& found) {
    clip = clipBelow(*node, clip);
    if (isShownMatch(*node, name, candidate, clip)) found.push_back(node);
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

Node* findShownNode(Node* root, std::string_view name, int ordinal) {
    if (ordinal == 0) return findTopShownNode(root, name);
    if (ordinal < 0) return nullptr;
    const std::vector<Node*> shown = findShownNodesInReadingOrder(root, name);
    return std::size_t(ordinal) <= shown.size() ? shown[std::size_t(ordinal - 1)] : nullptr;
}

Vec2 worldCentreOf(const Node& node) {
    const Size& size = node.getContentSize();
    return node.convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

}  // namespace engine

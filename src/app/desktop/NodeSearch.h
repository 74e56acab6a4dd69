#pragma once
// Finding what the player sees by name, the way a scripted session asks for it.

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace app {

// The first shown node of that name under root, searched from the top of the drawing order
// (the node drawn last first). Shown: the node and all its ancestors are visible. Null when
// there is none. root itself is not a candidate.
engine::Node* findTopShownNode(engine::Node* root, std::string_view name);

// Every shown node of that name under root, ordered as a player reads the screen: from the top
// down, then from left to right (by the centres of their content rectangles).
std::vector<engine::Node*> findShownNodesInReadingOrder(engine::Node* root, std::string_view name);

// The centre of a node's content rectangle in world space (design points).
engine::Vec2 worldCentreOf(const engine::Node& node);

}  // namespace app

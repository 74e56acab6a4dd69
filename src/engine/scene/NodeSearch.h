#pragma once
// Finding what the player sees by name: the node a finger aimed at that name would hit.

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;

// The first shown node of that name under root, searched from the top of the drawing order
// (the node drawn last first). Shown: the node and all its ancestors are visible, and no
// clipping ancestor cuts its centre away. Null when there is none. root itself is not a
// candidate.
Node* findTopShownNode(Node* root, std::string_view name);

// Every shown node of that name under root, ordered as a player reads the screen: from the top
// down, then from left to right (by the centres of their content rectangles).
std::vector<Node*> findShownNodesInReadingOrder(Node* root, std::string_view name);

// The node a script names as NAME or NAME #N: with ordinal 0 the topmost shown one, with N > 0
// the Nth shown one in reading order; null when there is none.
Node* findShownNode(Node* root, std::string_view name, int ordinal);

// The centre of a node's content rectangle in world space (design points).
Vec2 worldCentreOf(const Node& node);

}  // namespace engine

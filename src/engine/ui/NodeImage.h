#pragma once
// Changing the picture of a node whatever kind shows it: a sprite, an image view, or a
// button (its normal image). Layout files may use either kind for a picture the game swaps.

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

// False (logged) when the node shows no picture or the image cannot be loaded.
bool setNodeImage(Node* node, const std::string& imagePath);

}  // namespace engine::ui

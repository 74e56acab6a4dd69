#pragma once
// Drawing the boost offer: shows or hides its node and blinks it while the offer hurries.

namespace engine {
class Node;
}

// Sets the node's visibility. When visible and blink are both true and the node runs no
// action, starts an endless blink (fade out 0.25 s, fade in 0.5 s, wait 0.25 s); otherwise a
// node running any action has its actions stopped and its opacity set back to opaque.
// A null node is ignored.
void updateBoostInducementNode(engine::Node* node, bool visible, bool blink);

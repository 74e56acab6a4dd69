#pragma once
// Small drawing helpers shared by the widgets: zooming about a point, tints, and drawing a
// node the widget holds but does not have as a child (a button's title, a text's label).

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Renderer;
}  // namespace engine

namespace engine::ui {

// Scales by `zoom` about `pivot` (content space).
AffineTransform zoomAbout(Vec2 pivot, float zoom);
Color3B multiply(const Color3B& a, const Color3B& b);
// The tint of a widget that is not bright.
Color3B dimmed(const Color3B& color);
// Draws `node` (its own draw only, no children) with its anchor point at `position` of the
// holder's content space.
void drawDetached(Node& node, Renderer& renderer, const AffineTransform& holderWorld,
                  Vec2 position, std::uint8_t opacity, const Color3B& color);

}  // namespace engine::ui

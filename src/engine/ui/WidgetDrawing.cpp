/*
 * Keeps the transform and colour arithmetic the widgets share in free functions without state.
 */
#include "engine/ui/WidgetDrawing.h"

#include "engine/scene/Node.h"

namespace engine::ui {

AffineTransform zoomAbout(Vec2 pivot, float zoom) {
    if (zoom == 1.0f) return AffineTransform::identity();
    // The offset keeps the pivot in place: with pivot x 50 and zoom 1.2 it is -10, and 50 * 1.2 -
    // 10 is 50 again.
    return {zoom, 0, 0, zoom, pivot.x * (1 - zoom), pivot.y * (1 - zoom)};
}

Color3B multiply(const Color3B& a, const Color3B& b) {
    return {std::uint8_t(a.r * b.r / 255), std::uint8_t(a.g * b.g / 255),
            std::uint8_t(a.b * b.b / 255)};
}

Color3B dimmed(const Color3B& color) {
    return {std::uint8_t(color.r / 2), std::uint8_t(color.g / 2), std::uint8_t(color.b / 2)};
}

void drawDetached(Node& node, Renderer& renderer, const AffineTransform& holderWorld,
                  Vec2 position, std::uint8_t opacity, const Color3B& color) {
    Vec2 anchor = node.getAnchorPointInPoints();
    // Shifting back by the anchor puts the anchor point, not the corner, at the position.
    AffineTransform place{1, 0, 0, 1, position.x - anchor.x, position.y - anchor.y};
    node.draw(renderer, holderWorld * place, opacity, color);
}

}  // namespace engine::ui

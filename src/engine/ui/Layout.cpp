/*
 * Provides a plain widget whose own drawing is at most one solid rectangle over its content size;
 * with any other background type it draws nothing itself.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/WidgetDrawing.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    return autoreleaseIf(layout, layout->init());
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0, 0});
    return true;
}

void Layout::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                  const Color3B& color) {
    if (backgroundType_ != BackGroundColorType::Solid) return;
    const Size& size = getContentSize();
    // Scales one opacity by the other and drops the fraction: 128 and 128 give 64, and 255 leaves
    // the other value unchanged.
    auto fillOpacity = std::uint8_t(opacity * backgroundOpacity_ / 255);
    renderer.drawQuad(kNoTexture, world, Rect(0, 0, size.width, size.height), QuadUV{},
                      multiply(color, backgroundColor_), fillOpacity);
}

std::string Layout::getDescription() const {
    return formatString("<Layout | tag = %d | name = %s>", getTag(), getName().c_str());
}

}  // namespace engine::ui

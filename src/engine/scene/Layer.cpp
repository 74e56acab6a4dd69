/*
 * Builds a plain group the size of the visible area and a variant that fills its own rectangle
 * with one colour. Creation runs init and hands the result to autoreleaseIf. The coloured variant
 * then replaces the size with the requested one, keeps the colour and alpha in the node's tint,
 * and draws with the tint that is passed to it.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return autoreleaseIf(layer, layer->init());
}

bool Layer::init() {
    // The anchor is added back to the position, so a 960 by 640 layer at (0, 0) scales and turns
    // about (480, 320) while its corner stays at (0, 0).
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    if (Director* director = Director::getInstance()) setContentSize(director->getVisibleSize());
    return true;
}

std::string Layer::getDescription() const {
    return formatString("<Layer | tag = %d | name = %s>", getTag(), getName().c_str());
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size size;
    if (Director* director = Director::getInstance()) size = director->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleaseIf(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize({width, height});
    // The alpha goes into the node's opacity: {0, 0, 0, 128} gives black at 128.
    setColor(color.rgb());
    setOpacity(color.a);
    setCascadeColorEnabled(false);
    setCascadeOpacityEnabled(false);
    return true;
}

std::string LayerColor::getDescription() const {
    const Color3B& c = getColor();
    return formatString("<LayerColor | tag = %d | name = %s | color = (%d, %d, %d, %d)>", getTag(),
                        getName().c_str(), c.r, c.g, c.b, getOpacity());
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                      const Color3B& color) {
    renderer.drawQuad(kNoTexture, world, Rect(Vec2(), getContentSize()), QuadUV{}, color, opacity);
}

}  // namespace engine

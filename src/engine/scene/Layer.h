#pragma once
// Layers: full-screen groups. A Layer has the visible size, its pivot at the centre and its
// lower-left corner at its position. LayerColor also fills its content rectangle with one
// colour at its own opacity; it does not pass its colour or opacity on to its children (a
// dimming layer may hold the dialog it dims).

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    std::string getDescription() const override;

protected:
    Layer() = default;
    bool init() override;
};

class LayerColor : public Layer {
public:
    // Covers the visible size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    LayerColor() = default;
    bool initWithColor(const Color4B& color, float width, float height);
};

}  // namespace engine

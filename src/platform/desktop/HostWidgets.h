#pragma once
// The few engine-drawn pieces the desktop host shows in place of the phone's own screens (the
// yes/no dialog, the publisher's ad card): a full-screen layer that takes every touch, texts in
// the game's font, and plain buttons of a coloured box with a text.

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Touch;
}

namespace platform::desktop {

// A text in the game's font (it has the Chinese glyphs), centred on its position.
engine::Label* makeHostLabel(const std::string& text, float size, engine::Color3B color);

// A box of `size` with a centred text, named `name` so scripts and tests can tap it.
engine::LayerColor* makeHostButton(const std::string& name, const std::string& text, engine::Size size,
                                   engine::Color4B fill);

// Whether the touch lies on the node's box on screen.
bool isTouchOn(const engine::Touch& touch, const engine::Node& node);

// A full-screen layer over the game: dims it, takes every touch (nothing below reacts) and
// hands the end of each to onTouchEnded.
class HostScreen : public engine::LayerColor {
public:
    using TouchEnded = std::function<void(const engine::Touch&)>;

protected:
    // opacity of the black cover; false without a running engine.
    bool initScreen(std::uint8_t opacity, TouchEnded onTouchEnded);
};

}  // namespace platform::desktop

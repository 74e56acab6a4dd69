/*
 * Builds the shared parts of the host's own screens: centred labels, boxes used as buttons, and
 * the black cover that holds them. The buttons have no listeners of their own; the cover claims
 * each touch and passes its end to the derived screen, which finds the button hit with isTouchOn.
 */
#include "platform/desktop/HostWidgets.h"

#include "app/config/Common.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"

namespace platform::desktop {

engine::Label* makeHostLabel(const std::string& text, float size, engine::Color3B color) {
    engine::Label* label = engine::Label::create(text, Common::getDefaultFontPath(), size);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setAlignment(engine::TextHAlignment::Center);
    label->setColor(color);
    return label;
}

engine::LayerColor* makeHostButton(const std::string& name, const std::string& text, engine::Size size,
                                   engine::Color4B fill) {
    engine::LayerColor* button = engine::LayerColor::create(fill, size.width, size.height);
    button->setName(name);
    // With the anchor honoured and set to the middle, setPosition places the button's centre, not
    // its corner.
    button->setIgnoreAnchorPointForPosition(false);
    button->setAnchorPoint({0.5f, 0.5f});
    engine::Label* label = makeHostLabel(text, 30, engine::Color3B::white());
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label);
    return button;
}

bool isTouchOn(const engine::Touch& touch, const engine::Node& node) {
    return node.isVisible() && node.getWorldBoundingBox().containsPoint(touch.getLocation());
}

bool HostScreen::initScreen(std::uint8_t opacity, TouchEnded onTouchEnded) {
    engine::Director* director = engine::Director::getInstance();
    if (!director) return false;
    const engine::Size visible = director->getVisibleSize();
    // The cover takes the visible size, which derived screens read back as their content size for
    // layout.
    if (!initWithColor(engine::Color4B{0, 0, 0, opacity}, visible.width, visible.height)) return false;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch; without it the end would not be reported here, and
    // swallowing would not hold it back from listeners below.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this, onTouchEnded = std::move(onTouchEnded)](engine::Touch* touch, engine::Event*) {
        // Kept: the handler may take this screen away.
        engine::RefPtr<HostScreen> self(this);
        onTouchEnded(*touch);
    };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

}  // namespace platform::desktop

/*
 * Builds a yes / no offer and turns a tap on either button into at most one custom event. The text
 * and the event names arrive after creation; until SetCallBack is called, both buttons only close
 * the offer. Both taps end in answer, which dispatches first and removes the layer afterwards.
 */
#include "reward/ZevAdLayer.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "reward/Zevmanager.h"

namespace {

constexpr float kButtonScale = 0.6f;
constexpr int kMenuZ = 3;

}  // namespace

ZevAdLayer* ZevAdLayer::create() {
    auto* layer = new ZevAdLayer();
    return engine::autoreleaseIf(layer, layer->init());
}

bool ZevAdLayer::init() {
    engine::Director* director = engine::Director::getInstance();
    if (!util::ModalLayer::init() || !director) return false;
    const engine::Size visible = director->getVisibleSize();
    const float w = visible.width;
    const float h = visible.height;

    dimming_ = engine::LayerColor::create(engine::Color4B{0, 0, 0, 100});
    addChild(dimming_, 1);

    engine::Sprite* picture = engine::Sprite::create("Zevres/ZevAdShow.png");
    const std::string yesPicture = Zevmanager::languageFile("ZevAdYes.png");
    const std::string noPicture = Zevmanager::languageFile("ZevAdNo.png");
    // The lambdas read the event names when tapped, not when the buttons are made, so a
    // SetCallBack after create takes effect.
    auto* yes = engine::MenuItemImage::create(yesPicture, yesPicture, [this](engine::Node*) { answer(yesEvent_); });
    auto* no = engine::MenuItemImage::create(noPicture, noPicture, [this](engine::Node*) { answer(noEvent_); });
    if (!picture || !yes || !no) {
        engine::logError("ZevAdLayer: its pictures under Zevres/ are missing");
        return false;
    }
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(w / 2, h / 2);
    dimming_->addChild(picture);

    yes->setName("button_ad_yes");
    no->setName("button_ad_no");
    yes->setScale(kButtonScale);
    // On a 720 by 1280 view this puts yes at (400, 490) and no at (185, 490), both below the
    // middle.
    yes->setPosition(w / 2 + 40, h / 2 - 150);
    no->setScale(kButtonScale);
    no->setPosition(w / 2 - 175, h / 2 - 150);
    engine::Menu* menu = engine::Menu::create(yes, no);
    menu->setPosition(0, 0);
    dimming_->addChild(menu, kMenuZ);
    return true;
}

// Needs the dimming layer that init makes. Each call adds another label, so it is meant for one
// call per offer.
void ZevAdLayer::initLable(const std::string& text) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Label* label = engine::Label::create(text, Common::getDefaultFontPath(), 28);
    label->setPosition(visible.width / 2, visible.height / 2 + 80);
    label->setTextColor(engine::Color4B{129, 81, 28, 255});
    dimming_->addChild(label, 1, kTextTag);
}

void ZevAdLayer::SetCallBack(const std::string& yesEvent, const std::string& noEvent) {
    yesEvent_ = yesEvent;
    noEvent_ = noEvent;
}

// The name is a reference to a member of this layer, so it is valid only while the layer lives.
// The layer is removed even when no event is set.
void ZevAdLayer::answer(const std::string& eventName) {
    // Retained: a listener of the event may clear the scene this offer is on.
    engine::RefPtr<ZevAdLayer> self(this);
    if (eventName != kNoCallBack) {
        engine::Director::getInstance()->getEventDispatcher().dispatchCustomEvent(eventName);
    }
    removeFromParent();
}

/*
 * Builds a modal notice entirely in code and closes it from a touch or a key. Both ways of making
 * one go through initNotice, which stacks the dimming, the panel, the labels and the button and
 * then starts listening for keys. The button is a plain coloured layer with no touch handler of
 * its own, so onBlockedTouchEnded compares the touch's position with it. Touch and key both end in
 * close(), whose flag lets the removal and the callback happen only once.
 */
#include "util/NoticeLayer.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace util {

namespace {

constexpr engine::Size kPanelSize{600, 460};
constexpr engine::Size kButtonSize{240, 90};
constexpr engine::Color3B kInk{90, 56, 20};
// Above the game's screens and popups.
constexpr int kNoticeZ = 100000;

// The anchor is the middle of the text, so callers place a label by its centre whatever its
// length.
engine::Label* noticeLabel(const std::string& name, const std::string& text, float size, engine::Color3B color) {
    engine::Label* label = engine::Label::create(text, Common::getDefaultFontPath(), size);
    label->setName(name);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setAlignment(engine::TextHAlignment::Center);
    label->setColor(color);
    return label;
}

}  // namespace

NoticeLayer* NoticeLayer::create(const std::string& title, const std::string& message, const std::string& button,
                                 std::function<void()> onClose) {
    auto* notice = new NoticeLayer();
    return engine::autoreleaseIf(notice, notice->initNotice(title, message, button, std::move(onClose)));
}

// When no scene runs, `onClose` is dropped without being called, so a caller that waits for it has
// to look at the returned pointer.
NoticeLayer* NoticeLayer::showOverRunningScene(const std::string& title, const std::string& message,
                                               const std::string& button, std::function<void()> onClose) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene) {
        engine::logError("no screen to show the notice \"%s\" on", title.c_str());
        return nullptr;
    }
    NoticeLayer* notice = create(title, message, button, std::move(onClose));
    if (notice) scene->addChild(notice, kNoticeZ);
    return notice;
}

bool NoticeLayer::initNotice(const std::string& title, const std::string& message, const std::string& button,
                             std::function<void()> onClose) {
    if (!ModalLayer::init()) return false;
    setName("notice_dialog");
    onClose_ = std::move(onClose);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Added before the panel so that it lies beneath it; alpha 150 of 255 lets about 41% of the
    // game show through.
    addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 150}, visible.width, visible.height));

    engine::LayerColor* panel =
        engine::LayerColor::create(engine::Color4B{255, 246, 230, 255}, kPanelSize.width, kPanelSize.height);
    // With the anchor respected, the position set below is the panel's centre, not its corner.
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(panel);

    engine::Label* titleLabel = noticeLabel("notice_title", title, 40, kInk);
    titleLabel->setPosition(kPanelSize.width / 2, kPanelSize.height - 60);
    panel->addChild(titleLabel);
    engine::Label* messageLabel = noticeLabel("notice_message", message, 30, kInk);
    // 600 - 80 gives lines of at most 520, which leaves 40 free on either side of the centred
    // text.
    messageLabel->setDimensions(kPanelSize.width - 80, 0);
    messageLabel->setPosition(kPanelSize.width / 2, kPanelSize.height / 2 + 10);
    panel->addChild(messageLabel);

    engine::LayerColor* ok =
        engine::LayerColor::create(engine::Color4B{236, 128, 40, 255}, kButtonSize.width, kButtonSize.height);
    ok->setName("notice_ok");
    ok->setIgnoreAnchorPointForPosition(false);
    ok->setAnchorPoint({0.5f, 0.5f});
    // The centre is at (300, 80) in the panel; with a height of 90 the button reaches from y = 35
    // to y = 125.
    ok->setPosition(kPanelSize.width / 2, 80);
    engine::Label* okLabel = noticeLabel("notice_ok_text", button, 30, engine::Color3B::white());
    okLabel->setPosition(kButtonSize.width / 2, kButtonSize.height / 2);
    ok->addChild(okLabel);
    panel->addChild(ok);
    button_ = ok;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key != engine::KeyCode::Back && key != engine::KeyCode::Escape) return;
        // Comes before close(), which may destroy this notice; nothing is touched after that call.
        event->stopPropagation();
        close();
    };
    // The press belongs to the notice as much as the release: keep both from the screen below.
    keys->onKeyPressed = [](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back || key == engine::KeyCode::Escape) event->stopPropagation();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// Only the place where the touch ends counts; where it began is not looked at. Touches that end
// elsewhere leave the notice open.
void NoticeLayer::onBlockedTouchEnded(engine::Touch* touch) {
    if (button_->getWorldBoundingBox().containsPoint(touch->getLocation())) close();
}

void NoticeLayer::close() {
    if (closed_) return;
    // Set before the removal and the callback, so a close() called from inside either returns at
    // once.
    closed_ = true;
    engine::RefPtr<NoticeLayer> self(this);  // the callback may drop the last other hold
    // The notice leaves the scene before the callback runs, so the callback can already put up
    // another one.
    removeFromParent();
    // The callback is optional, and calling an empty std::function would throw.
    if (onClose_) onClose_();
}

}  // namespace util

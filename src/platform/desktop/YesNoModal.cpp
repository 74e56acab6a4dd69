/*
 * Lays out a question with two buttons on a full-screen cover and reports one answer. Touches
 * arrive through the cover and keys through a listener of the modal's own; both lead to
 * answerWith, which lets the first answer through, takes the modal off the scene and then calls
 * the answer function. Removing the modal from outside gives no answer.
 */
#include "platform/desktop/YesNoModal.h"

#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Label.h"

namespace platform::desktop {

namespace {

constexpr engine::Size kPanelSize{600, 420};
constexpr engine::Size kButtonSize{240, 90};
constexpr engine::Color3B kInk{90, 56, 20};

}  // namespace

YesNoModal* YesNoModal::create(const std::string& title, const std::string& message, const std::string& positive,
                               const std::string& negative, Answer answer) {
    auto* modal = new YesNoModal();
    return engine::autoreleaseIf(modal, modal->initModal(title, message, positive, negative, std::move(answer)));
}

bool YesNoModal::initModal(const std::string& title, const std::string& message, const std::string& positive,
                            const std::string& negative, Answer answer) {
    // This comes first: it fails without a director, which the key listener below uses unchecked,
    // and it sets the content size the layout reads.
    if (!initScreen(150, [this](const engine::Touch& touch) { onTouchEnded(touch); })) return false;
    setName("host_yes_no_dialog");
    answer_ = std::move(answer);
    const engine::Size visible = getContentSize();
    const engine::Vec2 centre(visible.width / 2, visible.height / 2);

    engine::LayerColor* panel =
        engine::LayerColor::create(engine::Color4B{255, 246, 230, 255}, kPanelSize.width, kPanelSize.height);
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(centre);
    addChild(panel);

    engine::Label* titleLabel = makeHostLabel(title, 40, kInk);
    titleLabel->setName("host_yes_no_title");
    titleLabel->setPosition(kPanelSize.width / 2, kPanelSize.height - 60);
    panel->addChild(titleLabel);

    engine::Label* messageLabel = makeHostLabel(message, 30, kInk);
    messageLabel->setName("host_yes_no_message");
    // The text is 520 wide on the 600 panel, leaving 40 at each side.
    messageLabel->setDimensions(kPanelSize.width - 80, 0);
    messageLabel->setPosition(kPanelSize.width / 2, kPanelSize.height / 2 + 20);
    panel->addChild(messageLabel);

    negative_ = makeHostButton("host_yes_no_negative", negative, kButtonSize, engine::Color4B{150, 150, 150, 255});
    // The centres lie at 150 and 450, so the 240 wide buttons span 30 to 270 and 330 to 570, with
    // a gap of 60 between them.
    negative_->setPosition(kPanelSize.width / 2 - 150, 80);
    panel->addChild(negative_);
    positive_ = makeHostButton("host_yes_no_positive", positive, kButtonSize, engine::Color4B{236, 128, 40, 255});
    positive_->setPosition(kPanelSize.width / 2 + 150, 80);
    panel->addChild(positive_);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key != engine::KeyCode::Back && key != engine::KeyCode::Escape) return;
        // Stopped before answering, so the same release does not also reach the screen below.
        event->stopPropagation();
        answerWith("negative");
    };
    // The press is the screen's below as much as the release: keep both from it.
    keys->onKeyPressed = [](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::Back || key == engine::KeyCode::Escape) event->stopPropagation();
    };
    engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

// Only where the touch ends counts. An end off both buttons leaves the dialog open.
void YesNoModal::onTouchEnded(const engine::Touch& touch) {
    if (isTouchOn(touch, *positive_)) {
        answerWith("positive");
    } else if (isTouchOn(touch, *negative_)) {
        answerWith("negative");
    }
}

void YesNoModal::answerWith(const std::string& answer) {
    // A touch and a key may both arrive; the second is ignored.
    if (answered_) return;
    answered_ = true;
    // Removal may drop the last other reference, and answer_ is a member, so the modal must live
    // until the call returns.
    engine::RefPtr<YesNoModal> self(this);
    // The modal is gone before the answer is given, so the receiver can put up another at once.
    removeFromParent();
    answer_(answer);
}

}  // namespace platform::desktop

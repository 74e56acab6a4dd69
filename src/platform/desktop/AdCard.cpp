#include "platform/desktop/AdCard.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace platform::desktop {

namespace {

std::string countdownText(float left) {
    return engine::formatString("%d", static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

}  // namespace

AdCard* AdCard::create(const std::string& reward, std::function<void()> onEnd) {
    auto* card = new AdCard();
    return engine::autoreleaseIf(card, card->initCard(reward, std::move(onEnd)));
}

bool AdCard::initCard(const std::string& reward, std::function<void()> onEnd) {
    if (!initScreen(255, [this](const engine::Touch& touch) {
            if (isTouchOn(touch, *close_)) finish();
        })) {
        return false;
    }
    setName("host_ad_card");
    onEnd_ = std::move(onEnd);
    const engine::Size size = getContentSize();

    engine::Label* title = makeHostLabel("广告", 72, engine::Color3B{255, 214, 102});
    title->setPosition(size.width / 2, size.height / 2 + 160);
    addChild(title);
    engine::Label* what = makeHostLabel(reward, 30, engine::Color3B::white());
    what->setPosition(size.width / 2, size.height / 2 + 60);
    addChild(what);

    countdown_ = makeHostLabel(countdownText(left_), 96, engine::Color3B::white());
    countdown_->setName("host_ad_countdown");
    countdown_->setPosition(size.width / 2, size.height / 2 - 80);
    addChild(countdown_);

    close_ = makeHostButton("host_ad_close", "关闭", engine::Size{200, 80}, engine::Color4B{200, 60, 60, 255});
    close_->setPosition(size.width - 130, size.height - 80);
    addChild(close_);

    scheduleUpdate();
    return true;
}

void AdCard::update(float dt) {
    left_ -= dt;
    if (left_ <= 0) {
        finish();
        return;
    }
    countdown_->setString(countdownText(left_));
}

void AdCard::finish() {
    if (finished_) return;
    finished_ = true;
    engine::RefPtr<AdCard> self(this);
    removeFromParent();
    if (onEnd_) onEnd_();
}

}  // namespace platform::desktop

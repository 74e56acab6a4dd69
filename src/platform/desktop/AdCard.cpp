#include "platform/desktop/AdCard.h"

#include <cmath>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace platform::desktop {

namespace {

// The card's words in the game's language.
struct CardWords {
    const char* title;
    const char* what;
    const char* close;
};

CardWords cardWords() {
    switch (Common::getLanguageType()) {
        case Common::LanguageType::Japanese: return {"広告", "テスト広告 · ", "とじる"};
        case Common::LanguageType::English: return {"Ad", "Simulated ad · ", "Close"};
        case Common::LanguageType::SimplifiedChinese: break;
    }
    return {"广告", "模拟广告 · ", "关闭"};
}

std::string countdownText(float left) {
    return engine::formatString("%d", static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

}  // namespace

AdCard* AdCard::create(const std::string& command, std::function<void()> onEnd) {
    auto* card = new AdCard();
    return engine::autoreleaseIf(card, card->initCard(command, std::move(onEnd)));
}

bool AdCard::initCard(const std::string& command, std::function<void()> onEnd) {
    if (!initScreen(255, [this](const engine::Touch& touch) {
            if (isTouchOn(touch, *close_)) finish();
        })) {
        return false;
    }
    setName("host_ad_card");
    onEnd_ = std::move(onEnd);
    const engine::Size size = getContentSize();
    const CardWords words = cardWords();

    engine::Label* title = makeHostLabel(words.title, 72, engine::Color3B{255, 214, 102});
    title->setPosition(size.width / 2, size.height / 2 + 160);
    addChild(title);
    engine::Label* what = makeHostLabel(words.what + command, 30, engine::Color3B::white());
    what->setPosition(size.width / 2, size.height / 2 + 60);
    addChild(what);

    countdown_ = makeHostLabel(countdownText(left_), 96, engine::Color3B::white());
    countdown_->setName("host_ad_countdown");
    countdown_->setPosition(size.width / 2, size.height / 2 - 80);
    addChild(countdown_);

    close_ = makeHostButton("host_ad_close", words.close, engine::Size{200, 80}, engine::Color4B{200, 60, 60, 255});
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

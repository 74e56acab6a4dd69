/*
 * Builds a screen that plays the part of an ad, with a title, the reward for the command, a
 * countdown and a close button. The update runs the countdown, and both its end and a touch on the
 * button lead to finish(), which removes the card and calls the callback. Closing early therefore
 * ends the same way as waiting.
 */
#include "platform/desktop/AdCard.h"

#include <cmath>
#include <string_view>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"

namespace platform::desktop {

namespace {

// The card's words in the game's language.
struct CardWords {
    const char* title;
    const char* close;
};

CardWords cardWords() {
    switch (Common::getLanguageType()) {
        case Common::LanguageType::Japanese: return {"広告", "とじる"};
        case Common::LanguageType::English: return {"Ad", "Close"};
        // Chinese leaves the switch for the return below, which also serves a value without a case
        // of its own.
        case Common::LanguageType::SimplifiedChinese: break;
    }
    return {"广告", "关闭"};
}

// What the ad of each command earns the player, in Chinese, English and Japanese.
struct RewardWords {
    std::string_view command;
    const char* zh;
    const char* en;
    const char* ja;
};
constexpr RewardWords kRewards[] = {
    {"ADCat", "看完就能领取新猫咪的奖励", "Watch it for the new cat's bonus", "見終わると新しいネコのボーナス"},
    {"ADGoods", "看完就能领取小物的奖励", "Watch it for the goods' bonus", "見終わると小物のボーナス"},
    {"ADRoom", "看完就能用这个房间布置", "Watch it to unlock this look", "見終わるとこのもようがえが使えます"},
    {"ADCloub", "看完就能无限摸摸", "Watch it for endless petting", "見終わるとなでなでし放題"},
    {"ShopAD0", "看完就能无限摸摸", "Watch it for endless petting", "見終わるとなでなでし放題"},
    {"ShopAD1", "看完毛毛球就会加倍掉落", "Watch it for more hairballs", "見終わると毛玉がどっさり"},
    {"ShopAD2", "看完和风小屋的进度+1", "Watch it: +1 towards the Japanese room", "見終わると和室まであと一歩"},
    {"ShopAD3", "看完星空小屋的进度+1", "Watch it: +1 towards the starry room", "見終わると星空の部屋まであと一歩"},
};

std::string rewardWords(const std::string& command) {
    const auto language = Common::getLanguageType();
    for (const RewardWords& reward : kRewards) {
        if (reward.command != command) continue;
        if (language == Common::LanguageType::Japanese) return reward.ja;
        if (language == Common::LanguageType::English) return reward.en;
        // Same fallback as in cardWords(): whatever is neither Japanese nor English gets Chinese.
        return reward.zh;
    }
    return {};  // the simulator answers no other command
}

std::string countdownText(float left) {
    // Rounds up, so 4.2 seconds left reads 5 and 0.3 reads 1; negative time is held at 0.
    return engine::formatString("%d", static_cast<int>(std::ceil(std::max(left, 0.0f))));
}

}  // namespace

AdCard* AdCard::create(const std::string& command, std::function<void()> onEnd) {
    auto* card = new AdCard();
    return engine::autoreleaseIf(card, card->initCard(command, std::move(onEnd)));
}

bool AdCard::initCard(const std::string& command, std::function<void()> onEnd) {
    // close_ is set further down, so the handler relies on no touch arriving before initCard() is
    // done. If initScreen() fails, onEnd is not stored and does not run.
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
    engine::Label* what = makeHostLabel(rewardWords(command), 30, engine::Color3B::white());
    what->setPosition(size.width / 2, size.height / 2 + 60);
    addChild(what);

    countdown_ = makeHostLabel(countdownText(left_), 96, engine::Color3B::white());
    countdown_->setName("host_ad_countdown");
    countdown_->setPosition(size.width / 2, size.height / 2 - 80);
    addChild(countdown_);

    close_ = makeHostButton("host_ad_close", words.close, engine::Size{200, 80}, engine::Color4B{200, 60, 60, 255});
    close_->setPosition(size.width - 130, size.height - 80);
    addChild(close_);

    // Started last, once countdown_ exists, because update() writes to it.
    scheduleUpdate();
    return true;
}

void AdCard::update(float dt) {
    left_ -= dt;
    // finish() may release the last reference to the card, so nothing of it is touched afterwards.
    // With 0.2 seconds left, a frame of 0.25 gives -0.05 and ends the card without drawing another
    // number.
    if (left_ <= 0) {
        finish();
        return;
    }
    countdown_->setString(countdownText(left_));
}

void AdCard::finish() {
    // The button and the end of the countdown can both get here; the flag lets onEnd_ run only
    // once.
    if (finished_) return;
    finished_ = true;
    // Keeps the card alive until the function ends: removeFromParent() can drop the last other
    // reference, and onEnd_ is a member of the card.
    engine::RefPtr<AdCard> self(this);
    removeFromParent();
    if (onEnd_) onEnd_();
}

}  // namespace platform::desktop

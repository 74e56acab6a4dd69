#include "scene/BalanceCounter.h"

#include "app/config/Common.h"
#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "util/TextHelpers.h"

namespace {

constexpr float kJapaneseKerning = -8.0f;

}  // namespace

void BalanceCounter::bind(engine::ui::Text* text) {
    text_ = text;
    isShown_ = false;
    if (text_ && Common::getLanguageType() == Common::LanguageType::Japanese) {
        text_->setAdditionalKerning(kJapaneseKerning);
    }
    update();
}

void BalanceCounter::update() {
    const BigInt& balance = readGameData().hairball;
    if (!text_ || (isShown_ && balance == shown_)) return;
    shown_ = balance;
    isShown_ = true;
    text_->setString(util::toCommaValueStr(balance.toString()));
}

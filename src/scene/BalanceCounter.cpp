/*
 * Remembers the last balance written to the text, and forgets on each bind that it was shown, so a
 * new text is filled even when the balance is unchanged.
 */
#include "scene/BalanceCounter.h"

#include "engine/ui/Text.h"
#include "model/GameData.h"
#include "util/TextHelpers.h"

void BalanceCounter::bind(engine::ui::Text* text) {
    text_ = text;
    isShown_ = false;
    if (text_) text_->setDrawnByCharacter(true);
    update();
}

void BalanceCounter::update() {
    const BigInt& balance = readGameData().hairball;
    if (!text_ || (isShown_ && balance == shown_)) return;
    shown_ = balance;
    isShown_ = true;
    text_->setString(util::toCommaValueStr(balance.toString()));
}

/*
 * Spends hairballs from the tap stock and then counts the tap, both on the global game record.
 * countTap needs the number that spendTapHairballStock returned, because zero marks the empty tap
 * that lets a full dream progress be drawn.
 */
#include "model/TapRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TimeAndChance.h"
#include "model/AddOnRules.h"
#include "model/EffectRates.h"
#include "model/GameData.h"
#include "util/TextHelpers.h"

namespace {

void advanceDreamTapProgress(GameData::GameRulesData& rules, int thrown, bool dreamCountdownRunning) {
    rules.dreamTapHairballCount += thrown;
    if (rules.dreamTapHairballCount < GameData::kDreamTapAppearHairballNum) return;
    // Held at the threshold, so the progress waits there for an empty tap however many more
    // hairballs are thrown.
    rules.dreamTapHairballCount = GameData::kDreamTapAppearHairballNum;
    if (thrown != 0 && !isEnableAddOnTapInfinity()) return;
    rules.dreamTapHairballCount = 0;
    // Drawn before dreamCountdownRunning is tested, so the random sequence advances the same with
    // or without a countdown.
    const bool lucky = engine::random().nextUnit() <= getDreamTapAppearEffectRate() / 100.0;
    if (lucky && dreamCountdownRunning) rules.isDreamTapAppear = true;
}

}  // namespace

TapHairballs spendTapHairballStock() {
    GameData::GameRulesData& rules = getGameData().rules;
    if (rules.isBoost || isEnableAddOnTapInfinity()) return {GameData::kTapHairballOnceMaxNum, false};
    const int stock = rules.tapHairballStock;
    if (stock <= 0) return {};
    // At stock kTapHairballMax this gives kTapHairballOnceMaxNum - 1, so the random extra one just
    // reaches the maximum.
    const float expected = util::round(
        1.0f + float(GameData::kTapHairballOnceMaxNum - 2) * float(stock) / float(GameData::kTapHairballMax), 1);
    const int low = int(std::floor(expected));
    // With one hairball left the draw may be 2; the stock caps it.
    const int n = std::min(engine::random().nextInt(low, low + 1), stock);
    rules.tapHairballStock = stock - n;
    return {n, rules.tapHairballStock == 0};
}

void countTap(int thrown, bool dreamCountdownRunning) {
    GameData& data = getGameData();
    if (thrown == 0) data.tapHairballEmptyCount += 1;
    advanceDreamTapProgress(data.rules, thrown, dreamCountdownRunning);
    data.tapCount += 1;
    data.record.tapCountTotal += 1;
    if (data.record.tapCountTotal > GameData::kTapCountMax) data.record.tapCountTotal = GameData::kTapCountMax;
    data.rules.lastTapTime = engine::clockNow();
}

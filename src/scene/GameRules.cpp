/*
 * Refreshes the scene's hairball values from the model's calculations and tops up the tap stock
 * once its recovery timer has run out.
 */
#include "scene/GameRules.h"

#include <algorithm>
#include <cmath>

#include "model/EffectRates.h"

void recomputeAutoHairballValue(GameRules& rules) { rules.autoHairballValue = calcAutoProduction(); }

void recomputeTapHairballValue(GameRules& rules) { rules.tapHairballValue = calcTapProduction(); }

void recomputeDreamHairballValue(GameRules& rules) {
    rules.dreamHairballValue =
        calcEffectedValue(rules.autoHairballValue, GameData::GoodsData::Effect::DreamProduction, false);
}

int refillTapHairballStock(GameRules& rules, GameData::GameRulesData& record) {
    GameTimer& timer = rules.tapRecoveryTimer;
    timer.update();
    if (!timer.isDone()) return 0;
    // A duration of 0 counts as one step, which avoids dividing by zero; 25 s on a 10 s timer
    // gives floor(2.5) = 2 steps.
    const double intervals = timer.duration() > 0 ? std::floor(timer.elapsed() / timer.duration()) : 1.0;
    constexpr int kMaxSteps = GameData::kTapHairballMax / GameData::kTapHairballRecoveryNum;
    // Clamped while still a double, because the count after a long absence might not fit an int.
    const int steps = static_cast<int>(std::clamp(intervals, 0.0, double(kMaxSteps)));
    const int before = record.tapHairballStock;
    const int refilled = before + GameData::kTapHairballRecoveryNum * steps;
    record.tapHairballStock = std::min(refilled, GameData::kTapHairballMax);
    timer.restart(0);
    return record.tapHairballStock - before;
}

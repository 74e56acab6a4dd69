/*
 * Switches rules.isBoost on and off: a start resets the elapsed count and forces down the offer on
 * show, an end needs at least kBoostTime seconds.
 */
#include "model/BoostRules.h"

#include "model/BoostInducementRules.h"
#include "model/GameData.h"

bool startBoost() {
    GameData::GameRulesData& rules = getGameData().rules;
    if (rules.isBoost) return false;
    rules.isBoost = true;
    rules.boostElapsedTime = 0;
    checkBoostInducementEnd(true);
    return true;
}

void endBoostWhenRunOut(double elapsed) {
    GameData::GameRulesData& rules = getGameData().rules;
    if (rules.isBoost && elapsed >= GameData::kBoostTime) rules.isBoost = false;
}

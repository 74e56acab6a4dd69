/*
 * Adds gathered hairballs to the balance and the running totals, cutting each sum back to the cap
 * right after the addition.
 */
#include "model/HairballCountRules.h"

#include "model/GameData.h"

namespace {

void addCapped(BigInt& amount, const BigInt& value) {
    amount += value;
    if (amount > GameData::kProductionCountMax) amount = GameData::kProductionCountMax;
}

}  // namespace

void countGatheredHairballs(const BigInt& value, bool isKindOne) {
    GameData& data = getGameData();
    addCapped(data.hairball, value);
    addCapped(data.record.hairballTotal, value);
    // Compared after the capped addition, so the maximum can't pass the cap either.
    if (data.hairball > data.record.hairballMax) data.record.hairballMax = data.hairball;
    if (isKindOne) addCapped(data.record.kindOneHairballTotal, value);
}

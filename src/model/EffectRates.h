#pragma once
// Goods effects applied to figures: the effect rates (percent) and calcEffectedValue.
//
// Factors are single-precision floats kept to three decimals (the boost factor to two), and the
// figure itself stays a BigInt: fractions of a hairball are dropped.

#include "model/BigInt.h"
#include "model/GameData.h"

// Sum of effectValue over the unlocked goods (all 32) with this effect, rounded to two decimals.
float getGoodsEffectRate(GameData::GoodsData::Effect effect);
// Boost rate + 200.
float getBoostEffectRate();
// DreamProduction rate + 200.
float getDreamProductionEffectRate();
// DreamTapAppear rate + 5.
float getDreamTapAppearEffectRate();

// value with the goods effect, the hairball-addition add-on, the base rate and (when isBoost)
// the boost applied.
BigInt calcEffectedValue(const BigInt& value, GameData::GoodsData::Effect effect, bool isBoost);

// The game's two production figures over the unlocked cats among 0 to 14, with the running
// boost; each is also copied into the record's autoProduction or tapProduction.
BigInt calcAutoProduction();
BigInt calcTapProduction();

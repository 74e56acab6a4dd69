/*
 * Turns the percent effects of the unlocked goods into one factor and applies it to a BigInt
 * figure. The rates are summed from the record on each call, so a goods just unlocked or levelled
 * counts at once. calcEffectedValue takes prices as well as hairball amounts, while the two
 * production functions feed it the summed shares of the cats and write the result back into the
 * record.
 */
#include "model/EffectRates.h"

#include <cstdint>

#include "model/AddOnRules.h"
#include "util/TextHelpers.h"

using Effect = GameData::GoodsData::Effect;

float getGoodsEffectRate(Effect effect) {
    float sum = 0.0f;
    for (const auto& goods : readGameData().goods) {
        if (goods.isUnlocked && goods.effect == effect) sum += goods.effectValue;
    }
    return util::round(sum, 3);
}

float getBoostEffectRate() { return getGoodsEffectRate(Effect::Boost) + 200.0f; }

float getDreamProductionEffectRate() { return getGoodsEffectRate(Effect::DreamProduction) + 200.0f; }

float getDreamTapAppearEffectRate() { return getGoodsEffectRate(Effect::DreamTapAppear) + 5.0f; }

BigInt calcEffectedValue(const BigInt& value, Effect effect, bool isBoost) {
    // None and Boost keep the factor at 1, so for them only isBoost can change the figure.
    float factor = 1.0f;
    switch (effect) {
        case Effect::None:
        case Effect::Boost:
            break;
        case Effect::DreamProduction:
            factor = getDreamProductionEffectRate() / 100.0f;
            break;
        case Effect::AutoProduction:
        case Effect::TapProduction:
        case Effect::CatPriceDown:
        case Effect::GoodsPriceDown:
        case Effect::DreamTapAppear:
            // A summed rate of 25 gives 1.25, so the two price effects lower a price only through
            // negative effect values.
            factor = getGoodsEffectRate(effect) / 100.0f + 1.0f;
            break;
    }
    if (effect == Effect::AutoProduction || effect == Effect::TapProduction) {
        factor = factor * getHairballAdditionRate() * GameData::kHairballProductionBaseRate;
    } else if (effect == Effect::DreamProduction) {
        factor = factor * GameData::kHairballProductionBaseRate;
    }
    // The cast below cuts the factor to whole steps of 1/scale. TapProduction at 25 percent with
    // an addition rate of 1 gives 1.25 * 1.2 = 1.5, so 40 hairballs become 40 * 1500 / 1000 = 60.
    std::int64_t scale = 1000;
    if (isBoost) {
        // Without Boost goods the rate is 200, which doubles the factor.
        factor = factor * util::round(getBoostEffectRate() / 100.0f, 3);
        scale = 1000000;
    }
    factor = util::round(factor, 4);
    const auto scaledFactor = static_cast<std::int64_t>(factor * static_cast<float>(scale));
    // ((value * s) * k) / (s * s) is the same rational as (value * k) / s, so both truncate
    // alike; the short form needs half the multiplications and fewer bits.
    return (value * BigInt(scaledFactor)) / BigInt(scale);
}

namespace {

BigInt sumOverUnlockedCats(BigInt GameData::CatData::*share) {
    BigInt sum;
    const GameData& data = readGameData();
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        const auto& cat = data.cats[static_cast<std::size_t>(i)];
        if (cat.isUnlocked) sum += cat.*share;
    }
    return sum;
}

}  // namespace

BigInt calcAutoProduction() {
    GameData& data = getGameData();
    BigInt value = calcEffectedValue(sumOverUnlockedCats(&GameData::CatData::autoHairballNum), Effect::AutoProduction,
                                     data.rules.isBoost);
    data.record.autoProduction = value;
    return value;
}

BigInt calcTapProduction() {
    GameData& data = getGameData();
    BigInt value = calcEffectedValue(sumOverUnlockedCats(&GameData::CatData::tapHairballNum), Effect::TapProduction,
                                     data.rules.isBoost);
    data.record.tapProduction = value;
    return value;
}

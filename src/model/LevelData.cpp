/*
 * Derives prices, hairball shares and effect values from the levels of cats and goods and stores
 * them in the record. The two level setters do the work; the bulk functions run them over all
 * active entries. Effect rates count unlocked goods only, so a goods has to be unlocked before its
 * level is set, or the prices it lowers are worked out without it.
 */
#include "model/LevelData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "model/EffectRates.h"
#include "model/GameData.h"
#include "model/ValueTables.h"

using Effect = GameData::GoodsData::Effect;

namespace {

void repriceCats() {
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        auto& cat = getGameData().cats[static_cast<std::size_t>(i)];
        // Starts from the stored base price, so repeated calls don't stack the reduction.
        cat.effectedPrice = calcEffectedValue(cat.price, Effect::CatPriceDown, false);
    }
}

void repriceGoods() {
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        auto& goods = getGameData().goods[static_cast<std::size_t>(i)];
        goods.effectedPrice = calcEffectedValue(goods.price, Effect::GoodsPriceDown, false);
    }
}

}  // namespace

void setCatLevel(int i, int level) {
    if (!isActiveIndex(i, __func__)) return;
    auto& cat = getGameData().cats[static_cast<std::size_t>(i)];
    cat.level = std::clamp(level, 0, GameData::kCatLevelMax);
    // The price is that of the next level: a cat at level 4 stores the price of level 5, while its
    // hairball shares below are those of level 4.
    cat.price = getCatPriceValue(i, cat.level + 1);
    cat.effectedPrice = calcEffectedValue(cat.price, Effect::CatPriceDown, false);
    cat.autoHairballNum = getCatAutoHairballValue(i, cat.level);
    cat.tapHairballNum = getCatTapHairballValue(i, cat.level);
}

void setGoodsLevel(int i, int level) {
    if (!isActiveIndex(i, __func__)) return;
    auto& goods = getGameData().goods[static_cast<std::size_t>(i)];
    goods.level = std::clamp(level, 0, GameData::kGoodsLevelMax);
    goods.price = getGoodsPriceValue(i, goods.level + 1);
    goods.effectedPrice = calcEffectedValue(goods.price, Effect::GoodsPriceDown, false);
    // Must be stored before the repricing below, which sums effectValue over the goods. For a
    // GoodsPriceDown goods the effectedPrice just set used the old value; repriceGoods replaces
    // it.
    goods.effectValue = getGoodsEffectValue(i, goods.level);
    goods.isChanged = true;
    if (goods.effect == Effect::CatPriceDown) {
        repriceCats();
    } else if (goods.effect == Effect::GoodsPriceDown) {
        repriceGoods();
    }
}

void updateLevelData() {
    engine::logDebug("----- %s()", __func__);
    GameData& data = getGameData();
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        // Passing the stored level back in clamps it and refreshes what depends on it. Cat prices
        // may still use old effect values here; the goods loop corrects them when it reaches a
        // CatPriceDown goods.
        setCatLevel(i, data.cats[static_cast<std::size_t>(i)].level);
    }
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        setGoodsLevel(i, data.goods[static_cast<std::size_t>(i)].level);
    }
}

void setMaxGameData(int mode) {
    GameData& data = getGameData();
    // Mode 1 fills the first 10 entries and half the caps, any other mode all 15 and the full
    // caps. Entries 10 to 14 keep their state in mode 1.
    const int count = mode == 1 ? 10 : GameData::kActiveEntryCount;
    for (int i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        data.cats[index].isUnlocked = true;
        data.cats[index].level = GameData::kCatLevelMax;
        data.goods[index].isUnlocked = true;
        data.goods[index].level = GameData::kGoodsLevelMax;
        data.stories[index].isOpened = true;
    }
    // The division drops the fraction, so half of 999999999999999999 is 499999999999999999.
    const BigInt divisor(mode == 1 ? 2 : 1);
    data.record.tapCountTotal = GameData::kTapCountMax / divisor;
    const BigInt production = GameData::kProductionCountMax / divisor;
    data.record.kindOneHairballTotal = production;
    data.record.hairballTotal = production;
    data.record.hairballMax = production;
    data.record.tapProduction = production;
    data.record.autoProduction = production;
    data.hairball = production;
    data.savedFlags.fill(true);
    // Only raw levels were assigned above; this fills in prices and effects. Placement comes after
    // the flags because it takes only unlocked goods with an opened story.
    updateLevelData();
    locateGoodsAtPrescribedPlaceAll();
}

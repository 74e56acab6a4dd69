/*
 * Applies purchases, cat selection, goods making and new-marks to the global game record. A goods
 * level takes two steps: makeGoods takes the price and starts the clock, then levelUpGoods raises
 * the level once isMakeFinish holds. makeTime doubles as the mark of a running making, above zero
 * while one is under way. The rules that pay do not check the balance themselves, so the caller
 * asks the matching query first.
 */
#include "model/CatGoodsRules.h"

#include <algorithm>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "model/BoostInducementRules.h"
#include "model/GameData.h"
#include "model/LevelData.h"

namespace {

constexpr double kCatLeaveSeconds = 86400.0;
constexpr int kCatAdOfferLevelStep = 30;
constexpr int kGoodsAdOfferLevelStep = 20;

GameData::CatData& cat(int i) { return getGameData().cats[static_cast<std::size_t>(i)]; }
GameData::GoodsData& goods(int i) { return getGameData().goods[static_cast<std::size_t>(i)]; }

}  // namespace

bool isCanLevelUpCat(int i) {
    if (!isActiveIndex(i, __func__)) return false;
    return readGameData().hairball >= cat(i).effectedPrice && cat(i).level < GameData::kCatLevelMax;
}

void levelUpCat(int i) {
    if (!isActiveIndex(i, __func__)) return;
    GameData& data = getGameData();
    GameData::CatData& target = cat(i);
    // Taken before the level changes, so the price paid is the one isCanLevelUpCat compared.
    data.hairball -= target.effectedPrice;
    // Remembered before the flag is set, so that the first-purchase steps below run only for a cat
    // that was still locked.
    const bool wasUnlocked = target.isUnlocked;
    target.isUnlocked = true;
    target.isNew = false;
    setCatLevel(i, target.level + 1);
    // target is a reference into the record, so this reads the level after setCatLevel: reaching
    // 30 asks for the offer, reaching 31 does not.
    if (target.level % kCatAdOfferLevelStep == 0) requestADBoostInducement();
    if (!wasUnlocked) {
        requestSNSBoostInducement();
        target.selectTime = engine::clockNow();
        data.rules.tapHairballStock = GameData::kTapHairballMax;
        Common::analyticsSendEvent("GameCount", "UnlockCat", engine::formatString("%d", i + 1), 1);
    }
}

void catSelect(int i) {
    if (!isActiveIndex(i, __func__)) return;
    GameData& data = getGameData();
    const double now = engine::clockNow();
    // Must come before currentCatIndex changes, or the stamp would miss the cat being left.
    getCurrentCatData().selectTime = now;
    cat(i).selectTime = now;
    data.currentCatIndex = i;
}

bool isCatLeaveLimit(int i) {
    if (!isActiveIndex(i, __func__)) return false;
    return cat(i).selectTime + kCatLeaveSeconds <= engine::clockNow();
}

bool isCanLevelUpGoods(int i) {
    if (!isActiveIndex(i, __func__)) return false;
    return readGameData().hairball >= goods(i).effectedPrice && goods(i).level < GameData::kGoodsLevelMax;
}

void makeGoods(int i) {
    if (!isActiveIndex(i, __func__)) return;
    getGameData().hairball -= goods(i).effectedPrice;
    goods(i).makeStartTime = engine::clockNow();
    goods(i).makeTime = GameData::kGoodsMakeTime;
}

bool isMakingGoods(int i) {
    if (!isActiveIndex(i, __func__)) return false;
    return goods(i).makeTime > 0.0;
}

double getMakeWaitTime(int i) {
    if (!isActiveIndex(i, __func__)) return 0.0;
    const GameData::GoodsData& making = goods(i);
    // Started at 100 for 30 seconds, a making has 20 left at 110. Past the end the clamp gives 0,
    // and with the clock set back it gives at most makeTime. The inner max keeps the upper bound
    // from falling below 0, which std::clamp requires.
    return std::clamp(making.makeStartTime + making.makeTime - engine::clockNow(), 0.0, std::max(making.makeTime, 0.0));
}

void keepMakingWithinClock(int i) {
    if (!isActiveIndex(i, __func__)) return;
    GameData::GoodsData& making = goods(i);
    const double now = engine::clockNow();
    // With a start of 500 and the clock now at 200, a 30-second making would end only after 330
    // seconds; moving the start to 200 leaves 30.
    if (making.makeTime > 0.0 && making.makeStartTime > now) making.makeStartTime = now;
}

bool isMakeFinish(int i) {
    if (!isActiveIndex(i, __func__)) return false;
    return goods(i).makeTime > 0.0 && engine::clockNow() > goods(i).makeStartTime + goods(i).makeTime;
}

void levelUpGoods(int i) {
    if (!isActiveIndex(i, __func__)) return;
    GameData::GoodsData& target = goods(i);
    target.isUnlocked = true;
    target.isNew = false;
    setGoodsLevel(i, target.level + 1);
    // Ends the making: isMakingGoods and isMakeFinish both need a makeTime above zero.
    target.makeTime = 0.0;
    if (target.level % kGoodsAdOfferLevelStep == 0) requestADBoostInducement();
}

void openStory(int i) {
    if (!isActiveIndex(i, __func__)) return;
    getGameData().stories[static_cast<std::size_t>(i)].isOpened = true;
    locateGoodsAtPrescribedPlace(i);
}

void checkNewIcon() {
    GameData& data = getGameData();
    bool catMarked = false;
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        GameData::CatData& entry = cat(i);
        // Old marks are cleared on every entry, so the loop goes on after the first cat is marked.
        entry.isNew = false;
        if (!catMarked && !entry.isUnlocked && data.hairball >= entry.effectedPrice) {
            entry.isNew = true;
            catMarked = true;
        }
    }
    GameData::CatData& first = cat(0);
    if (!first.isNew && first.level == 1 && data.hairball >= first.effectedPrice) first.isNew = true;

    bool goodsMarked = false;
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        GameData::GoodsData& entry = goods(i);
        entry.isNew = false;
        if (goodsMarked || entry.isUnlocked) continue;
        // Goods 0 has no predecessor; goods 3 counts only once goods 2 is unlocked.
        const bool nextInLine = i == 0 || goods(i - 1).isUnlocked;
        if (nextInLine && !isMakingGoods(i) && data.hairball >= entry.effectedPrice) {
            entry.isNew = true;
            goodsMarked = true;
        }
    }
}

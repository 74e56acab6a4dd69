/*
 * Checks how cats and goods are bought, levelled and marked as new, on a fresh record prepared by
 * updateLevelData(). A cat is paid for and levelled in the one call levelUpCat(). Goods take two
 * steps: makeGoods() takes the money and starts a timed making, and levelUpGoods() later raises
 * the level and ends that making. The functions share the hairball balance, the levels and the
 * time stamps in the record, so the tests set those fields directly and then read back what
 * changed.
 */
#include "model/CatGoodsRules.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/config/Common.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "support/FreshRecord.h"

namespace {

class CatGoodsRulesTest : public FreshRecord {
protected:
    void SetUp() override { updateLevelData(); }
};

TEST_F(CatGoodsRulesTest, BuyingACatPaysUnlocksAndRefillsTheTapStock) {
    data().hairball = BigInt(1000);
    // A stock of 3 is far from the full 200, so the refill by the first purchase can be seen, and
    // so can its absence at the next level.
    data().rules.tapHairballStock = 3;
    data().cats[0].isNew = true;
    ASSERT_TRUE(isCanLevelUpCat(0));
    levelUpCat(0);
    // A reference into the record, so the checks after the second level-up read the current values
    // and not a copy.
    const auto& cat = data().cats[0];
    EXPECT_EQ(data().hairball, BigInt(1000 - 108));
    EXPECT_TRUE(cat.isUnlocked);
    EXPECT_FALSE(cat.isNew);
    EXPECT_EQ(cat.level, 1);
    EXPECT_EQ(cat.effectedPrice, BigInt(283));
    EXPECT_EQ(cat.selectTime, kStartTime);
    EXPECT_EQ(data().rules.tapHairballStock, 200);
    EXPECT_EQ(data().boostInducementRequest, 0) << "level 1 raises no ad offer";
    ASSERT_EQ(host().events().size(), 1u);
    EXPECT_EQ(host().events()[0], (testsupport::AnalyticsEvent{"GameCount", "UnlockCat", "1", 1}));

    // A further level keeps the stock and the stamp and sends nothing.
    data().rules.tapHairballStock = 3;
    // Moves the clock so that a selectTime written again would differ from kStartTime.
    clock().advance(50);
    levelUpCat(0);
    EXPECT_EQ(data().rules.tapHairballStock, 3);
    EXPECT_EQ(cat.selectTime, kStartTime);
    EXPECT_EQ(host().events().size(), 1u);
}

TEST_F(CatGoodsRulesTest, EveryThirtiethCatLevelRaisesTheAdOffer) {
    // Unlocked beforehand, so the level-ups below are not a first purchase.
    data().cats[2].isUnlocked = true;
    // 28 leads to 29 and stays silent; 29, 59 and 299 lead to 30, 60 and 300, all multiples of
    // thirty. 300 is also the top level, so reaching the top still raises the offer.
    for (int from : {28, 29, 59, 299}) {
        data().boostInducementRequest = 0;
        setCatLevel(2, from);
        levelUpCat(2);
        EXPECT_EQ(data().boostInducementRequest, (from + 1) % 30 == 0 ? 1 : 0) << "level " << from + 1;
    }
}

TEST_F(CatGoodsRulesTest, LevelUpNeedsTheMoneyAndRoomBelowTheTop) {
    // Having exactly the price is enough: 107 fails against 108, and 108 passes.
    data().hairball = BigInt(107);
    EXPECT_FALSE(isCanLevelUpCat(0));
    data().hairball = BigInt(108);
    EXPECT_TRUE(isCanLevelUpCat(0));
    setCatLevel(0, 300);
    EXPECT_FALSE(isCanLevelUpCat(0)) << "price 0 is affordable, but the top level is reached";

    data().hairball = BigInt(1050);
    EXPECT_FALSE(isCanLevelUpGoods(0));
    data().hairball = BigInt(1051);
    EXPECT_TRUE(isCanLevelUpGoods(0));
    setGoodsLevel(0, 100);
    EXPECT_FALSE(isCanLevelUpGoods(0));
    // Cats and goods are numbered 0 to 14 here; an index on either side of that range gets a plain
    // no.
    EXPECT_FALSE(isCanLevelUpCat(15));
    EXPECT_FALSE(isCanLevelUpGoods(-1));
}

TEST_F(CatGoodsRulesTest, SelectingACatStampsBothCats) {
    data().currentCatIndex = 2;
    clock().advance(10);
    catSelect(5);
    EXPECT_EQ(data().currentCatIndex, 5);
    // The cat being left is stamped as well as the chosen one, so the day counted by
    // isCatLeaveLimit() starts anew for both.
    EXPECT_EQ(data().cats[2].selectTime, kStartTime + 10);
    EXPECT_EQ(data().cats[5].selectTime, kStartTime + 10);
    // An index outside the range is ignored and the current cat stays selected.
    catSelect(15);
    EXPECT_EQ(data().currentCatIndex, 5);
}

TEST_F(CatGoodsRulesTest, ACatLeavesADayAfterItsStamp) {
    EXPECT_TRUE(isCatLeaveLimit(3)) << "never stamped";
    data().cats[3].selectTime = kStartTime;
    EXPECT_FALSE(isCatLeaveLimit(3));
    // A day is 86400 seconds and the limit is inclusive: 86399 is too early, one more second
    // reaches it.
    clock().advance(86399);
    EXPECT_FALSE(isCatLeaveLimit(3));
    clock().advance(1);
    EXPECT_TRUE(isCatLeaveLimit(3));
}

TEST_F(CatGoodsRulesTest, MakingGoodsRunsThirtySecondsAndThenLevelsUp) {
    data().hairball = BigInt(2000);
    makeGoods(0);
    // The price is taken when the making starts, leaving 949; the level does not rise until
    // levelUpGoods().
    EXPECT_EQ(data().hairball, BigInt(2000 - 1051));
    EXPECT_TRUE(isMakingGoods(0));
    EXPECT_DOUBLE_EQ(getMakeWaitTime(0), 30.0);
    clock().advance(30);
    EXPECT_FALSE(isMakeFinish(0)) << "finished only once now is later than the end";
    clock().advance(0.5);
    EXPECT_TRUE(isMakeFinish(0));
    EXPECT_EQ(getMakeWaitTime(0), 0.0) << "never below 0";

    // Cleared by hand so that the true below must come from the level-up.
    data().goods[0].isChanged = false;
    levelUpGoods(0);
    EXPECT_TRUE(data().goods[0].isUnlocked);
    EXPECT_EQ(data().goods[0].level, 1);
    EXPECT_TRUE(data().goods[0].isChanged);
    // Levelling up also closes the making, so the goods are neither in progress nor waiting as
    // finished.
    EXPECT_FALSE(isMakingGoods(0));
    EXPECT_FALSE(isMakeFinish(0));
    EXPECT_EQ(data().goods[0].effectedPrice, BigInt(1353));
}

// The device clock moved under a running making.
TEST_F(CatGoodsRulesTest, AMakingsTimeLeftStaysWithinZeroAndItsLength) {
    constexpr double kYear = 365 * 86400.0;
    // The time left must stay between 0 and the 30-second length. Ten seconds on leaves 30 - 10 =
    // 20. A clock set back a year would leave a year and 30 seconds without the upper limit.
    const struct {
        const char* what;
        double clockMove;
        double left;
    } cases[] = {
        {"ten seconds on", 10, 20},
        {"the clock a year ahead", kYear, 0},
        {"the clock a year back", -kYear, 30},
        {"the clock eighty years back", -80 * kYear, 30},
    };
    for (const auto& c : cases) {
        data().hairball = BigInt(2000);
        makeGoods(0);
        clock().advance(c.clockMove);
        EXPECT_DOUBLE_EQ(getMakeWaitTime(0), c.left) << c.what;
        // After a jump backwards the end of the making lies far ahead of the clock. This call has
        // to bring it within 30 seconds of now, or the 30.5 seconds below would not finish it.
        keepMakingWithinClock(0);
        clock().advance(30.5);
        EXPECT_TRUE(isMakeFinish(0)) << c.what << ": over 30 s later at the latest";
        EXPECT_EQ(getMakeWaitTime(0), 0.0) << c.what;
        // Ends this making so that the next case can start its own, one level higher.
        levelUpGoods(0);
    }
}

TEST_F(CatGoodsRulesTest, EveryTwentiethGoodsLevelRaisesTheAdOffer) {
    // 18 leads to 19 and stays silent; 19, 39 and 99 lead to 20, 40 and 100, the last being the
    // top goods level.
    for (int from : {18, 19, 39, 99}) {
        data().boostInducementRequest = 0;
        setGoodsLevel(1, from);
        levelUpGoods(1);
        EXPECT_EQ(data().boostInducementRequest, (from + 1) % 20 == 0 ? 1 : 0) << "level " << from + 1;
    }
}

TEST_F(CatGoodsRulesTest, OpeningAStoryPlacesItsGoods) {
    openStory(4);
    EXPECT_TRUE(data().stories[4].isOpened);
    EXPECT_EQ(data().placement[9], 0);
    // Index 15 is beyond the stories that can be opened, so the call must leave the flag unset.
    openStory(15);
    EXPECT_FALSE(data().stories[15].isOpened);
}

TEST_F(CatGoodsRulesTest, NewMarksGoToTheFirstAffordableLockedCatAndGoods) {
    // Cat 0 unlocked at level 1; cats 1 (2749 + ...) and later locked.
    data().cats[0].isUnlocked = true;
    setCatLevel(0, 1);
    // Enough money for several locked cats and goods at once, so the single mark in each line
    // comes from the order and not from the price.
    data().hairball = BigInt(1000000000);
    checkNewIcon();
    EXPECT_TRUE(data().cats[0].isNew) << "cat 0 at level 1 and affordable";
    EXPECT_TRUE(data().cats[1].isNew);
    for (int i = 2; i < 15; ++i) EXPECT_FALSE(data().cats[static_cast<std::size_t>(i)].isNew) << "cat " << i;
    EXPECT_TRUE(data().goods[0].isNew);
    for (int i = 1; i < 15; ++i) EXPECT_FALSE(data().goods[static_cast<std::size_t>(i)].isNew) << "goods " << i;

    // Cat 0 beyond level 1 loses its mark; a goods being made is skipped, and its successor is
    // not yet next in line.
    setCatLevel(0, 2);
    makeGoods(0);
    checkNewIcon();
    EXPECT_FALSE(data().cats[0].isNew);
    EXPECT_TRUE(data().cats[1].isNew);
    for (int i = 0; i < 15; ++i) EXPECT_FALSE(data().goods[static_cast<std::size_t>(i)].isNew) << "goods " << i;

    // Goods 0 made: goods 1 is next in line.
    levelUpGoods(0);
    checkNewIcon();
    EXPECT_FALSE(data().goods[0].isNew);
    EXPECT_TRUE(data().goods[1].isNew);

    // Nothing affordable: no marks at all.
    data().hairball = BigInt(0);
    // Goods 1 was marked a moment ago, so this call has to take marks away as well as set them.
    checkNewIcon();
    EXPECT_FALSE(isExistNewCat());
    EXPECT_FALSE(isExistNewGoods());
}

}  // namespace

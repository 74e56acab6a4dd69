/*
 * Covers what a tap throws and records, and how a boost starts and ends. For a tap,
 * spendTapHairballStock decides the number thrown and takes it from the stock, and countTap is
 * then told that number and updates the counters and the dream progress. A boost starts through
 * startBoost, which also clears the offer, and ends through endBoostWhenRunOut. The state lives in
 * the global record, and the fixture fixes the seed so that random draws repeat from run to run.
 */
#include <set>

#include <gtest/gtest.h>

#include "model/BoostInducementRules.h"
#include "model/BoostRules.h"
#include "model/GameData.h"
#include "model/TapRules.h"
#include "support/FreshRecord.h"

namespace {

// Adds one helper to the fresh record, for tests in which a dream draw must not depend on luck.
class TapRulesTest : public FreshRecord {
protected:
    // Every dream draw is lucky: the goods' chance lifts the 5% to 100%.
    void makeDreamDrawsLucky() {
        // Goods 0 normally has another effect, so effect and strength are written directly.
        // Deriving the goods again from its level would overwrite the 95.
        GameData::GoodsData& goods = data().goods[0];
        goods.isUnlocked = true;
        goods.effect = GameData::GoodsData::Effect::DreamTapAppear;
        goods.effectValue = 95.0f;
    }
};

TEST_F(TapRulesTest, ATapTakesOneToFourByTheStockAndSpendsThem) {
    struct Case {
        int stock;
        std::set<int> counts;
    };
    // 1 + 2 * stock / 200 rounded, halves up: that or one more, never more than the stock.
    const Case cases[] = {{200, {3, 4}}, {100, {2, 3}}, {50, {2, 3}}, {49, {1, 2}}, {2, {1, 2}}, {1, {1}}};
    // Stock 49 gives 1.49, rounded to 1, so one or two are thrown. Stock 50 gives 1.5, rounded to
    // 2, so two or three. Stock 1 would allow two but is held to the one that is left.
    for (const Case& c : cases) {
        std::set<int> seen;
        // The set of counts must match exactly, so there are enough draws for both possible counts
        // to turn up.
        for (int draw = 0; draw < 60; ++draw) {
            // The draw before has spent some of the stock, so it is set again each time.
            data().rules.tapHairballStock = c.stock;
            const TapHairballs spent = spendTapHairballStock();
            seen.insert(spent.count);
            EXPECT_EQ(data().rules.tapHairballStock, c.stock - spent.count) << "stock " << c.stock;
            EXPECT_EQ(spent.stockRanOut, data().rules.tapHairballStock == 0) << "stock " << c.stock;
        }
        EXPECT_EQ(seen, c.counts) << "stock " << c.stock;
    }
}

TEST_F(TapRulesTest, AnEmptyStockThrowsNothingAndDoesNotRunOutAgain) {
    data().rules.tapHairballStock = 0;
    // The flag reports the tap that takes the last hairball, not the state of being empty.
    const TapHairballs spent = spendTapHairballStock();
    EXPECT_EQ(spent.count, 0);
    EXPECT_FALSE(spent.stockRanOut) << "the stock ran out on the tap before";
    EXPECT_EQ(data().rules.tapHairballStock, 0);
}

TEST_F(TapRulesTest, BoostAndUnlimitedTappingThrowFourAndSpendNothing) {
    struct Case {
        const char* name;
        bool boost;
        bool infinity;
        bool infinityOff;
        int expected;
    };
    // In the last case the off switch wins over unlimited tapping, and the empty stock then gives
    // nothing.
    const Case cases[] = {{"boost", true, false, false, 4},
                          {"unlimited tapping", false, true, false, 4},
                          {"unlimited tapping switched off", false, true, true, 0}};
    for (const Case& c : cases) {
        freshRecord();
        data().rules.isBoost = c.boost;
        data().setAddOn(GameData::AddOn::TapInfinity, c.infinity);
        data().setAddOn(GameData::AddOn::TapInfinityOff, c.infinityOff);
        // With an empty stock, the four thrown can only come from the boost or the add-on.
        data().rules.tapHairballStock = 0;
        const TapHairballs spent = spendTapHairballStock();
        EXPECT_EQ(spent.count, c.expected) << c.name;
        EXPECT_FALSE(spent.stockRanOut) << c.name;
        EXPECT_EQ(data().rules.tapHairballStock, 0) << c.name;
    }
}

TEST_F(TapRulesTest, EveryTapIsCountedAndStampedAndAnEmptyOneAlsoAsEmpty) {
    // Moves the clock off its start, so a stamp left at the start time would show.
    clock().advance(5);
    countTap(3, true);
    countTap(0, true);
    EXPECT_EQ(data().tapCount, 2);
    EXPECT_EQ(data().record.tapCountTotal, BigInt(2));
    EXPECT_EQ(data().tapHairballEmptyCount, 1);
    EXPECT_EQ(data().rules.lastTapTime, kStartTime + 5);

    // Only the lifetime total has a cap. The plain tap count goes on to 3.
    data().record.tapCountTotal = GameData::kTapCountMax;
    countTap(3, true);
    EXPECT_EQ(data().record.tapCountTotal, GameData::kTapCountMax) << "the total stops at its maximum";
    EXPECT_EQ(data().tapCount, 3);
}

TEST_F(TapRulesTest, TapHairballsFillTheDreamProgressUpToAHundred) {
    makeDreamDrawsLucky();
    // 97 + 4 would be 101, so this tap also crosses the limit.
    data().rules.dreamTapHairballCount = 97;
    countTap(4, true);
    EXPECT_EQ(data().rules.dreamTapHairballCount, 100) << "held at 100";
    countTap(4, true);
    EXPECT_EQ(data().rules.dreamTapHairballCount, 100) << "a tap that throws keeps it full";
    // The draws are lucky here, so the missing request shows that a tap that throws does not draw
    // at all.
    EXPECT_FALSE(data().rules.isDreamTapAppear);
}

TEST_F(TapRulesTest, AtAHundredAnEmptyTapStartsOverAndALuckyOneAsksForADream) {
    struct Case {
        const char* name;
        int thrown;
        bool infinity;
        bool countdown;
        bool asks;
    };
    // Unlimited tapping has no empty taps, so there a tap that throws has to trigger the draw.
    // Without a countdown the progress still starts over, but no dream is asked for.
    const Case cases[] = {{"empty tap", 0, false, true, true},
                          {"unlimited tapping", 4, true, true, true},
                          {"no countdown running", 0, false, false, false}};
    for (const Case& c : cases) {
        freshRecord();
        makeDreamDrawsLucky();
        data().setAddOn(GameData::AddOn::TapInfinity, c.infinity);
        data().rules.dreamTapHairballCount = GameData::kDreamTapAppearHairballNum;
        countTap(c.thrown, c.countdown);
        EXPECT_EQ(data().rules.dreamTapHairballCount, 0) << c.name;
        EXPECT_EQ(data().rules.isDreamTapAppear, c.asks) << c.name;
    }
}

TEST_F(TapRulesTest, WithoutGoodsAboutOneEmptyTapInTwentyAsksForADream) {
    int asked = 0;
    constexpr int kTaps = 2000;
    for (int tap = 0; tap < kTaps; ++tap) {
        // countTap clears the progress and may raise the request, so both are set again before
        // each tap.
        data().rules.isDreamTapAppear = false;
        data().rules.dreamTapHairballCount = GameData::kDreamTapAppearHairballNum;
        countTap(0, true);
        asked += data().rules.isDreamTapAppear ? 1 : 0;
    }
    // At 5% about 100 of the 2000 taps should ask. The bounds of 60 and 140 lie some four standard
    // deviations away.
    EXPECT_GT(asked, kTaps * 3 / 100);
    EXPECT_LT(asked, kTaps * 7 / 100);
}

class BoostRulesTest : public FreshRecord {};

TEST_F(BoostRulesTest, StartingTheBoostTakesTheOfferDownAndCannotRestartIt) {
    // The offer is made in two steps, a request and then the check that puts it up as type 1.
    requestADBoostInducement();
    checkBoostInducementStart();
    // A leftover time must be cleared, or the new boost would begin 12 seconds in.
    data().rules.boostElapsedTime = 12;
    EXPECT_TRUE(startBoost());
    EXPECT_TRUE(data().rules.isBoost);
    EXPECT_EQ(data().rules.boostElapsedTime, 0);
    EXPECT_EQ(data().boostInducementType, 0) << "the offer is taken down";

    // A second offer goes up while the boost runs. The refused start must leave both the elapsed
    // time and this offer as they are.
    data().rules.boostElapsedTime = 7;
    requestADBoostInducement();
    checkBoostInducementStart();
    EXPECT_FALSE(startBoost()) << "a running boost";
    EXPECT_EQ(data().rules.boostElapsedTime, 7);
    EXPECT_EQ(data().boostInducementType, 1);
}

TEST_F(BoostRulesTest, TheBoostEndsOnceItsThirtySecondsHaveRun) {
    ASSERT_TRUE(startBoost());
    // The elapsed time is passed in by the caller, and the limit is inclusive: 29.9 keeps the
    // boost, 30.0 ends it.
    endBoostWhenRunOut(29.9);
    EXPECT_TRUE(data().rules.isBoost);
    endBoostWhenRunOut(30.0);
    EXPECT_FALSE(data().rules.isBoost);
    EXPECT_TRUE(startBoost()) << "a new boost once the last one ended";
}

}  // namespace

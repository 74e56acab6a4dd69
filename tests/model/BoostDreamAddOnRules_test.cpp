/*
 * Checks three groups of rules against a fresh game record and a clock that the tests move by
 * hand: the timed boost offers, the random dream draw and the add-ons. An offer starts as a
 * request field, becomes visible when the start check turns the request into an offer with a start
 * stamp, and goes away when the end check finds its time used up, so the tests call these in that
 * order. A dream draw is random, so its tests draw thousands of times and compare sets and shares.
 * Cases that open stories or unlock cats begin with freshRecord(), because those flags would
 * otherwise carry over.
 */
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "model/AddOnRules.h"
#include "model/BoostInducementRules.h"
#include "model/DreamRules.h"
#include "model/GameData.h"
#include "support/FreshRecord.h"

namespace {

class BoostInducementTest : public FreshRecord {};

TEST_F(BoostInducementTest, AnOfferIsShownAtTheNextCheckAndExpires) {
    requestADBoostInducement();
    // The request alone puts nothing on show; it waits in boostInducementRequest until the start
    // check consumes it.
    EXPECT_EQ(data().boostInducementType, 0);
    checkBoostInducementStart();
    EXPECT_EQ(data().boostInducementType, 1);
    EXPECT_EQ(data().boostInducementRequest, 0);
    EXPECT_EQ(data().boostInducementStartTime, kStartTime);
    // Showing the ad offer also moves the base time, from which the wait for the next unasked
    // offer is measured.
    EXPECT_EQ(data().adBoostInducementBaseTime, kStartTime);

    // The steps add up to 7, 7.1, 10 and 10.1 seconds. Both limits are exclusive: the hurry-up
    // begins after seven seconds, not at seven, and the offer ends after ten.
    clock().advance(7);
    EXPECT_FALSE(isBoostInducementHurryUp());
    clock().advance(0.1);
    EXPECT_TRUE(isBoostInducementHurryUp());
    clock().advance(2.9);
    checkBoostInducementEnd(false);
    EXPECT_EQ(data().boostInducementType, 1) << "still on show at exactly ten seconds";
    clock().advance(0.1);
    checkBoostInducementEnd(false);
    EXPECT_EQ(data().boostInducementType, 0);
    // More than seven seconds have passed since the start stamp, yet without an offer on show
    // there is no hurry-up.
    EXPECT_FALSE(isBoostInducementHurryUp());
}

TEST_F(BoostInducementTest, ForcingEndsTheOfferAtOnce) {
    requestADBoostInducement();
    checkBoostInducementStart();
    // The clock has not moved since the start, so the time limit cannot be what ends the offer
    // here.
    checkBoostInducementEnd(true);
    EXPECT_EQ(data().boostInducementType, 0);
}

TEST_F(BoostInducementTest, ANewRequestRestampsTheOfferOnShow) {
    requestADBoostInducement();
    checkBoostInducementStart();
    // Eight seconds is already inside the hurry-up phase, so the false below can come only from
    // the new start stamp.
    clock().advance(8);
    requestADBoostInducement();
    checkBoostInducementStart();
    EXPECT_EQ(data().boostInducementStartTime, kStartTime + 8);
    EXPECT_FALSE(isBoostInducementHurryUp());
}

TEST_F(BoostInducementTest, ElapsedTimeRaisesTheOfferAfterSixOrThirtySixHours) {
    struct Case {
        bool storyFourOpened;
        double wait;
    };
    // The waits are 6 * 3600 = 21600 and 36 * 3600 = 129600 seconds. Whether the story at index 4
    // is opened decides which of them applies.
    for (const Case& c : {Case{true, 21600.0}, Case{false, 129600.0}}) {
        freshRecord();
        data().stories[4].isOpened = c.storyFourOpened;
        data().adBoostInducementBaseTime = kStartTime;
        // One second short raises nothing, the exact wait does: this limit is inclusive, unlike
        // the ones for hurry-up and expiry.
        clock().set(kStartTime + c.wait - 1);
        checkRequestADBoostInducementForElapsedTime();
        EXPECT_EQ(data().boostInducementRequest, 0) << "wait " << c.wait;
        clock().set(kStartTime + c.wait);
        checkRequestADBoostInducementForElapsedTime();
        EXPECT_EQ(data().boostInducementRequest, 1) << "wait " << c.wait;
    }

    // Shown, the ad offer restarts the clock.
    checkBoostInducementStart();
    // The record is still that of the loop's last case, with the story closed and a request
    // pending, hence the stamp of 129600 seconds after the start.
    EXPECT_EQ(data().adBoostInducementBaseTime, kStartTime + 129600.0);
    data().boostInducementRequest = 0;
    // The clock still stands at the moment of showing, so no time has passed since the new base
    // and the request must stay 0.
    checkRequestADBoostInducementForElapsedTime();
    EXPECT_EQ(data().boostInducementRequest, 0);
}

TEST_F(BoostInducementTest, NoBaseTimeMeansNoElapsedOffer) {
    // Zero and negative base times both count as not set, so the time passed since them raises
    // nothing.
    for (double base : {0.0, -5.0}) {
        data().adBoostInducementBaseTime = base;
        clock().set(kStartTime * 2);
        checkRequestADBoostInducementForElapsedTime();
        EXPECT_EQ(data().boostInducementRequest, 0) << "base " << base;
    }
}

TEST_F(BoostInducementTest, TheGoodsOfferRunsOnItsOwnFields) {
    checkGoodsBoostInducementStart();
    EXPECT_FALSE(data().isGoodsBoostInducement);
    data().isGoodsBoostInducementRequest = true;
    checkGoodsBoostInducementStart();
    EXPECT_TRUE(data().isGoodsBoostInducement);
    EXPECT_FALSE(data().isGoodsBoostInducementRequest);
    EXPECT_EQ(data().goodsBoostInducementStartTime, kStartTime);
    // The two offers keep separate state: showing the goods offer must leave the ad offer's type
    // alone.
    EXPECT_EQ(data().boostInducementType, 0);
    // Same exclusive ten-second limit as the ad offer: on show at 10, gone at 10.5.
    clock().advance(10);
    checkGoodsBoostInducementEnd(false);
    EXPECT_TRUE(data().isGoodsBoostInducement);
    clock().advance(0.5);
    checkGoodsBoostInducementEnd(false);
    EXPECT_FALSE(data().isGoodsBoostInducement);

    data().isGoodsBoostInducementRequest = true;
    checkGoodsBoostInducementStart();
    checkGoodsBoostInducementEnd(true);
    EXPECT_FALSE(data().isGoodsBoostInducement);
}

class DreamRulesTest : public FreshRecord {
protected:
    // Opens indexes 0 to n - 1 and closes nothing, so going to a smaller n needs freshRecord()
    // first.
    void openStories(int n) {
        for (int i = 0; i < n; ++i) data().stories[static_cast<std::size_t>(i)].isOpened = true;
    }
};

TEST_F(DreamRulesTest, TiersFollowTheOpenedStories) {
    struct Case {
        int stories;
        std::set<int> hairballs;
        std::set<int> images;
    };
    // Tier 0 pays 5 to 7 hairballs, tier 1 pays 10 to 12 and tier 2 pays 15 to 18. A picture index
    // is the tier plus a multiple of three, so tier 1 owns 1, 4, 7 and 10. Three stories allow
    // tier 0 alone, five allow tiers 0 and 1, seven allow tiers 1 and 2.
    const Case cases[] = {
        {0, {5, 6, 7}, {0, 3, 6, 9}},
        {3, {5, 6, 7}, {0, 3, 6, 9}},
        {5, {5, 6, 7, 10, 11, 12}, {0, 1, 3, 4, 6, 7, 9, 10}},
        {7, {10, 11, 12, 15, 16, 17, 18}, {1, 2, 4, 5, 7, 8, 10, 11}},
        {15, {10, 11, 12, 15, 16, 17, 18}, {1, 2, 4, 5, 7, 8, 10, 11}},
    };
    for (const Case& c : cases) {
        freshRecord();
        openStories(c.stories);
        std::set<int> hairballs;
        std::set<int> images;
        // The sets are compared exactly, so even the rarest value has to turn up. Tier 2 has a
        // tenth of the draws; spread evenly over its four amounts, that is about 50 of 2000 for
        // each.
        for (int draw = 0; draw < 2000; ++draw) {
            setDreamParam();
            hairballs.insert(data().rules.dreamHairballNum);
            images.insert(data().rules.dreamImageIndex);
            // Picture and amount come from the same tier.
            const int tier = data().rules.dreamImageIndex % 3;
            const int low = tier == 0 ? 5 : tier == 1 ? 10 : 15;
            const int high = tier == 0 ? 7 : tier == 1 ? 12 : 18;
            // ASSERT ends the test at the first mismatch, which keeps one wrong tier from printing
            // a failure for each draw.
            ASSERT_GE(data().rules.dreamHairballNum, low) << "stories " << c.stories;
            ASSERT_LE(data().rules.dreamHairballNum, high) << "stories " << c.stories;
        }
        EXPECT_EQ(hairballs, c.hairballs) << "stories " << c.stories;
        EXPECT_EQ(images, c.images) << "stories " << c.stories;
    }
}

TEST_F(DreamRulesTest, RicherTiersComeAtTheirOddsFromTheStoryBoundaries) {
    struct Case {
        int stories;
        std::array<double, 3> tierShare;
    };
    // These counts stand on both sides of the two boundaries: tier 1 joins with the fourth story,
    // and with the seventh tier 0 drops out while tier 2 comes in.
    const Case cases[] = {
        {3, {1.0, 0.0, 0.0}},
        {4, {0.7, 0.3, 0.0}},
        {6, {0.7, 0.3, 0.0}},
        {7, {0.0, 0.9, 0.1}},
    };
    // At 10000 draws a share of 0.7 has a standard deviation of about 0.0046, so the tolerance of
    // 0.03 lies more than six deviations out and chance failures are very rare. Fewer draws would
    // need a wider tolerance.
    constexpr int kDraws = 10000;
    for (const Case& c : cases) {
        freshRecord();
        openStories(c.stories);
        std::array<int, 3> tiers{};
        for (int draw = 0; draw < kDraws; ++draw) {
            setDreamParam();
            ++tiers[static_cast<std::size_t>(data().rules.dreamImageIndex % 3)];
        }
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            EXPECT_NEAR(static_cast<double>(tiers[t]) / kDraws, c.tierShare[t], 0.03)
                << "stories " << c.stories << ", tier " << t;
        }
    }
}

class AddOnRulesTest : public FreshRecord {
protected:
    void unlockCats(int n) {
        for (int i = 0; i < n; ++i) data().cats[static_cast<std::size_t>(i)].isUnlocked = true;
    }
};

TEST_F(AddOnRulesTest, HairballAdditionGrowsWithTheUnlockedCats) {
    struct Case {
        int cats;
        float rate;
    };
    // The rate is the number of unlocked cats times a factor that steps up: 2 for one and five
    // cats, 4 for six and ten, 5 for eleven and fifteen. Six cats give 6 * 4 = 24. With the add-on
    // set and no cats the rate is 0, not the neutral 1.
    const Case cases[] = {{0, 0.0f}, {1, 2.0f}, {5, 10.0f}, {6, 24.0f}, {10, 40.0f}, {11, 55.0f}, {15, 75.0f}};
    for (const Case& c : cases) {
        freshRecord();
        unlockCats(c.cats);
        EXPECT_EQ(getHairballAdditionRate(), 1.0f) << "add-on off, cats " << c.cats;
        data().setAddOn(GameData::AddOn::HairballAddition, true);
        EXPECT_EQ(getHairballAdditionRate(), c.rate) << "cats " << c.cats;
        // HairballAddition is still set here; the off flag overrides it and brings back the
        // neutral rate of 1.
        data().setAddOn(GameData::AddOn::HairballAdditionOff, true);
        EXPECT_EQ(getHairballAdditionRate(), 1.0f) << "switched off, cats " << c.cats;
    }
}

TEST_F(AddOnRulesTest, TapInfinityNeedsItsFlagAndNotItsSwitchOff) {
    EXPECT_FALSE(isEnableAddOnTapInfinity());
    data().setAddOn(GameData::AddOn::TapInfinity, true);
    EXPECT_TRUE(isEnableAddOnTapInfinity());
    // Pins the slot this flag has in the addOn array, so a reordering of the enum shows up here.
    EXPECT_TRUE(data().addOn[2]);
    data().setAddOn(GameData::AddOn::TapInfinityOff, true);
    EXPECT_FALSE(isEnableAddOnTapInfinity());
}

}  // namespace

// Tapping the cat: how many hairballs a tap throws, what it spends and counts.

#include "support/GameSceneFixture.h"

#include "model/AddOnRules.h"

namespace {

using scenetest::GameSceneFixture;

// The tests tap the centre of the cat's hit area and compare the room's hairballs and the player's
// counters before and after. A tap throws from the tap stock, except under a boost or unlimited
// tapping, which throw without spending. Thrown hairballs fly above everything and get their
// drawing order from their height on the floor once they land. The last test repeats the landing
// with another layout, to see that the cat is sorted among them by the same rule.
class RoomTapTest : public GameSceneFixture {};

TEST_F(RoomTapTest, AFullStockThrowsThreeOrFourAndSpendsThem) {
    startGame();
    stopAutomaticHairballs();
    for (int tap = 0; tap < 10; ++tap) {
        // The number thrown varies from tap to tap, so the stock and the room are read anew each
        // time and the two differences have to agree.
        const int before = data().rules.tapHairballStock;
        const int activeBefore = room->getActiveHairballCount();
        driver.tap(catCentre());
        const int thrown = room->getActiveHairballCount() - activeBefore;
        EXPECT_TRUE(thrown == 3 || thrown == 4) << "tap " << tap << ": got " << thrown;
        EXPECT_EQ(data().rules.tapHairballStock, before - thrown);
    }
    EXPECT_EQ(data().tapCount, 10);
    EXPECT_EQ(data().record.tapCountTotal, BigInt(10));
    EXPECT_EQ(effectsPlayed("sound/se/cat_tap.wav"), 10);
}

TEST_F(RoomTapTest, ANearlyEmptyStockThrowsWhatIsLeftAndAnEmptyOneNothing) {
    data().rules.tapHairballStock = 1;
    startGame();
    stopAutomaticHairballs();
    driver.tap(catCentre());
    EXPECT_EQ(room->getActiveHairballCount(), 1);
    EXPECT_EQ(data().rules.tapHairballStock, 0);
    // The tap that takes the last hairball is not an empty one. Only the next, which finds the
    // stock at zero, raises the empty count.
    EXPECT_EQ(data().tapHairballEmptyCount, 0);

    driver.tap(catCentre());
    EXPECT_EQ(room->getActiveHairballCount(), 1) << "an empty stock throws nothing";
    EXPECT_EQ(data().tapHairballEmptyCount, 1);
    EXPECT_EQ(data().tapCount, 2) << "an empty tap still counts as a tap";
}

TEST_F(RoomTapTest, BoostAndUnlimitedTappingThrowFourAndSpendNothing) {
    for (const bool boost : {true, false}) {
        SCOPED_TRACE(boost ? "boost" : "unlimited tapping");
        newPlayer();
        // Exactly one of the two grants is on in each pass, and the stock is zero, so the four
        // hairballs can only come from that grant.
        data().rules.isBoost = boost;
        data().setAddOn(GameData::AddOn::TapInfinity, !boost);
        data().rules.tapHairballStock = 0;
        startGame();
        stopAutomaticHairballs();
        driver.tap(catCentre());
        EXPECT_EQ(room->getActiveHairballCount(), 4);
        EXPECT_EQ(data().rules.tapHairballStock, 0);
        EXPECT_EQ(data().tapHairballEmptyCount, 0);
    }
}

TEST_F(RoomTapTest, TapHairballsLandOnTheFloorAtTheirDepth) {
    startGame();
    stopAutomaticHairballs();
    driver.tap(catCentre());
    // No time has been advanced since the tap, so the hairballs are still in the air. The 1.5 s
    // below give them time to land.
    for (const auto& h : room->getHairballPool().hairballs()) {
        EXPECT_EQ(h->getLocalZOrder(), HairballPool::kFlightZOrder) << "in flight over everything";
    }
    driver.advance(1.5);
    const HairballPool& pool = room->getHairballPool();
    for (const auto& h : pool.hairballs()) {
        EXPECT_EQ(h->getState(), Hairball::State::OnFloor);
        // The order is worked out from where each hairball came to rest, so hairballs of one tap
        // can end up at different depths.
        EXPECT_EQ(h->getLocalZOrder(), pool.depthZOrder(h->getPositionY()));
        EXPECT_TRUE(pool.getArea().containsPoint(h->getPosition()));
        EXPECT_EQ(h->getKind(), Hairball::Kind::Tap);
        EXPECT_EQ(h->getFrameId() / 10, getCurrentCatNo());
    }
}

}  // namespace

namespace {

// A room whose cats stand far back on the floor, at a z of the layout's that means nothing.
class RaisedCatsTest : public GameSceneFixture {
protected:
    // This folder is searched before the build's content, so a file in it replaces the one of the
    // same name and everything else stays as built.
    RaisedCatsTest() : GameSceneFixture({HB_TEST_DATA_DIR "/raised_cats"}) {}
};

TEST_F(RaisedCatsTest, TheCatStandsAmongTheLandedHairballsByTheirDepth) {
    startGame();
    stopAutomaticHairballs();
    engine::Node* cats = room->getRoomRoot()->findDescendantByName("cats");
    ASSERT_NE(cats, nullptr);
    // The floor runs from y 180 to 520; the cats' depth is taken 16 above their origin (452).
    EXPECT_EQ(cats->getLocalZOrder(), 35);

    // Ten taps spread hairballs over the floor, so that some land on either side of the cat.
    for (int tap = 0; tap < 10; ++tap) driver.tap(catCentre());
    driver.advance(1.5);
    const float feet = cats->getPositionY() + 16;
    int inFront = 0, behind = 0;
    for (const auto& h : room->getHairballPool().hairballs()) {
        if (h->getState() != Hairball::State::OnFloor) continue;
        // Hairballs within 4 of the feet are left out, because so close a depth may come to the
        // same z as the cat's. With feet at 400, those below 396 must be in front and those above
        // 404 behind.
        if (h->getPositionY() < feet - 4) {
            EXPECT_GT(h->getLocalZOrder(), cats->getLocalZOrder()) << "lower on the floor: in front of the cat";
            ++inFront;
        } else if (h->getPositionY() > feet + 4) {
            EXPECT_LT(h->getLocalZOrder(), cats->getLocalZOrder()) << "higher on the floor: behind the cat";
            ++behind;
        }
    }
    // Without a hairball on each side, the comparisons above would pass without having tested that
    // side.
    EXPECT_GT(inFront, 0);
    EXPECT_GT(behind, 0);
}

}  // namespace

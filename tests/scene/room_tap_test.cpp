// Tapping the cat: how many hairballs a tap throws, what it spends and counts.

#include "support/GameSceneFixture.h"

#include "model/AddOnRules.h"

namespace {

using scenetest::GameSceneFixture;

class RoomTapTest : public GameSceneFixture {};

TEST_F(RoomTapTest, AFullStockThrowsThreeOrFourAndSpendsThem) {
    startGame();
    stopAutomaticHairballs();
    for (int tap = 0; tap < 10; ++tap) {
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
    for (const auto& h : room->getHairballPool().hairballs()) {
        EXPECT_EQ(h->getLocalZOrder(), HairballPool::kFlightZOrder) << "in flight over everything";
    }
    driver.advance(1.5);
    const HairballPool& pool = room->getHairballPool();
    for (const auto& h : pool.hairballs()) {
        EXPECT_EQ(h->getState(), Hairball::State::OnFloor);
        EXPECT_EQ(h->getLocalZOrder(), pool.depthZOrder(h->getPositionY()));
        EXPECT_TRUE(pool.getArea().containsPoint(h->getPosition()));
        EXPECT_EQ(h->getKind(), Hairball::Kind::Tap);
        EXPECT_EQ(h->getFrameId() / 10, getCurrentCatNo());
    }
}

}  // namespace

// Coming home from a menu: the cat selected there takes the room, and a waiting dream leaves.

#include "support/GameSceneFixture.h"

#include "engine/layout/Timeline.h"
#include "model/GameData.h"

namespace {

using scenetest::GameSceneFixture;

class RoomHomeTest : public GameSceneFixture {};

TEST_F(RoomHomeTest, TheSelectedCatTakesTheRoomAndTheOldOneIsPutAwayForLater) {
    startGame();
    stopAutomaticHairballs();
    const CatSlot* first = room->getCurrentCatSlot();
    ASSERT_NE(first, nullptr);

    data().currentCatIndex = 1;
    room->showSelectedCat();
    const CatSlot* second = room->getCurrentCatSlot();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getCatNo(), catArrayIndexToCatNo(1));
    EXPECT_TRUE(second->getLayoutRoot()->isVisible());
    EXPECT_TRUE(second->getTimeline()->isPlaying());
    EXPECT_FALSE(first->getLayoutRoot()->isVisible());
    EXPECT_FALSE(first->getTimeline()->isPlaying());
    EXPECT_EQ(first->getLoopCount(), 0);

    driver.tap(catCentre());
    ASSERT_GT(room->getActiveHairballCount(), 0);
    for (const auto& h : room->getHairballPool().hairballs()) {
        EXPECT_EQ(h->getFrameId() / 10, second->getCatNo()) << "the new cat's hairballs";
    }

    data().currentCatIndex = 0;
    room->showSelectedCat();
    EXPECT_EQ(room->getCurrentCatSlot(), first) << "a cat is loaded once and kept";
    EXPECT_TRUE(first->getLayoutRoot()->isVisible());
    EXPECT_FALSE(second->getLayoutRoot()->isVisible());
}

TEST_F(RoomHomeTest, AWaitingBalloonLeavesAndTheSameCatStays) {
    data().rules.dreamAppearTime = 5;
    startGame();
    const CatSlot* cat = room->getCurrentCatSlot();
    for (int frame = 0; frame < 60 * 12 && room->getDream().getStateId() != DreamSequence::kDreamBalloonWait; ++frame) {
        driver.step();
    }
    ASSERT_EQ(room->getDream().getStateId(), DreamSequence::kDreamBalloonWait);
    room->showSelectedCat();
    driver.step();
    EXPECT_EQ(room->getDream().getStateId(), DreamSequence::kDreamBalloonOut);
    EXPECT_EQ(room->getCurrentCatSlot(), cat);
    EXPECT_TRUE(cat->getTimeline()->isPlaying()) << "the same cat plays on";
}

}  // namespace

// Coming home from a menu: the cat selected there takes the room, and a waiting dream leaves
// with the cat it hangs on.

#include "support/GameSceneFixture.h"

#include "engine/layout/Timeline.h"
#include "model/GameData.h"

namespace {

using scenetest::GameSceneFixture;

// Each test starts the game, writes another index to data().currentCatIndex and calls
// room->showSelectedCat(), the call that brings the selection into the room. The slots and the
// dream are then read back from the room to see what changed. Slot pointers taken before a switch
// are used again after it, so the tests depend on a slot staying alive while another cat is on
// show.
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
    // The selection is an array index while the slot reports a cat number, so the two are compared
    // through the conversion.
    EXPECT_EQ(second->getCatNo(), catArrayIndexToCatNo(1));
    EXPECT_TRUE(second->getLayoutRoot()->isVisible());
    EXPECT_TRUE(second->getTimeline()->isPlaying());
    EXPECT_FALSE(first->getLayoutRoot()->isVisible());
    EXPECT_FALSE(first->getTimeline()->isPlaying());
    EXPECT_EQ(first->getLoopCount(), 0);

    driver.tap(catCentre());
    // With no hairballs the loop below would check nothing and still pass.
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

// The balloon hangs on the cat's anchor: it goes with the cat it hangs on, and stays with it.
TEST_F(RoomHomeTest, AWaitingBalloonStaysWithTheSameCatAndLeavesWithAnother) {
    const struct {
        const char* what;
        int selectedCat;
        int state;
    } cases[] = {
        {"home with the same cat", 0, DreamSequence::kDreamBalloonWait},
        {"home with another cat", 1, DreamSequence::kDreamBalloonOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record and a new scene for each case keep one case's selection and dream out of
        // the next.
        newPlayer();
        data().rules.dreamAppearTime = 5;
        startGame();
        const CatSlot* cat = room->getCurrentCatSlot();
        // The wait is bounded at 720 frames, so a dream that never appears fails the assertion
        // below and does not hang the test.
        for (int frame = 0; frame < 60 * 12 && room->getDream().getStateId() != DreamSequence::kDreamBalloonWait;
             ++frame) {
            driver.step();
        }
        ASSERT_EQ(room->getDream().getStateId(), DreamSequence::kDreamBalloonWait);
        data().currentCatIndex = c.selectedCat;
        room->showSelectedCat();
        driver.step();
        EXPECT_EQ(room->getDream().getStateId(), c.state);
        if (c.selectedCat == 0) {
            EXPECT_EQ(room->getCurrentCatSlot(), cat);
            EXPECT_TRUE(cat->getTimeline()->isPlaying()) << "the same cat plays on";
            EXPECT_NE(room->getDream().getShownBalloon(), nullptr) << "its balloon still there to be tapped";
        }
    }
}

}  // namespace

// Gathering: a touch or a stroke over the floor sends hairballs to the counter, and only their
// arrival adds to the balance.

#include "support/GameSceneFixture.h"

#include "engine/ui/Text.h"
#include "scene/MainUILayer.h"

namespace {

using engine::Vec2;
using scenetest::GameSceneFixture;

class RoomGatherTest : public GameSceneFixture {
protected:
    // Lays the restored hairballs at the given points, stopped.
    void layOut(const std::vector<Vec2>& points) {
        // Points go to hairballs in pool order, so points[i] belongs to hairballs()[i], which the
        // tests use to find them again. Hairballs beyond the last point stay where they are.
        // Running actions are stopped first, as one still moving a hairball would carry it off its
        // point.
        std::size_t i = 0;
        for (const auto& h : room->getHairballPool().hairballs()) {
            if (i == points.size()) break;
            h->stopAllActions();
            h->setPosition(points[i++]);
        }
    }
};

TEST_F(RoomGatherTest, ATouchGathersTheHairballUnderTheFingerAndItsValueCountsOnArrival) {
    storeHairballs(2, BigInt(7));
    data().hairball = 100;
    startGame();
    stopAutomaticHairballs();
    layOut({{100, 200}, {600, 450}});
    // 10 units from the first hairball on each axis and far from the second.
    driver.tap({110, 210});
    Hairball* near = room->getHairballPool().hairballs()[0].get();
    Hairball* far = room->getHairballPool().hairballs()[1].get();
    EXPECT_EQ(near->getState(), Hairball::State::Flying);
    EXPECT_EQ(far->getState(), Hairball::State::OnFloor);
    EXPECT_EQ(data().hairball, BigInt(100)) << "nothing counts before it arrives";

    driver.advance(1.1);
    // A gathered hairball goes back to the pool as Free and hidden, so the pointers taken above
    // still name it.
    EXPECT_EQ(near->getState(), Hairball::State::Free);
    EXPECT_FALSE(near->isVisible());
    EXPECT_EQ(data().hairball, BigInt(107));
    // The total counts what was gathered, 7, while the maximum follows the balance, 100 + 7.
    EXPECT_EQ(data().record.hairballTotal, BigInt(7));
    EXPECT_EQ(data().record.hairballMax, BigInt(107));
    EXPECT_EQ(effectsPlayed("sound/se/gather.wav"), 1);
}

TEST_F(RoomGatherTest, TheRoomsAndTheHeadsUpCountersShowTheBalanceWithCommasOnceAHairballArrives) {
    storeHairballs(1, BigInt(7));
    data().hairball = BigInt(1'234'500);
    startGame();
    stopAutomaticHairballs();
    ASSERT_NE(root->getMainUI(), nullptr);
    const std::pair<const char*, engine::Node*> boards[] = {{"room", room->getRoomRoot()},
                                                            {"heads-up layer", root->getMainUI()}};
    const auto counterOf = [](engine::Node* board) {
        // Gives null both when the node is absent and when it is no Text, which the check below
        // turns into a readable failure.
        return dynamic_cast<engine::ui::Text*>(board->findDescendantByName("text_count_num"));
    };
    for (const auto& [name, board] : boards) {
        ASSERT_NE(counterOf(board), nullptr) << name;
        EXPECT_EQ(counterOf(board)->getString(), "1,234,500") << name;
    }
    // If both lookups found the same node, the checks of two boards would pass on one.
    ASSERT_NE(counterOf(boards[0].second), counterOf(boards[1].second)) << "two boards, two counters";

    layOut({{300, 300}});
    driver.tap({310, 310});
    driver.step();
    EXPECT_EQ(counterOf(boards[0].second)->getString(), "1,234,500") << "not before it arrives";
    driver.advance(1.1);
    for (const auto& [name, board] : boards) EXPECT_EQ(counterOf(board)->getString(), "1,234,507") << name;
}

TEST_F(RoomGatherTest, AStrokeGathersWhatItPassesAndTheLastOneStartsTheCleaning) {
    storeHairballs(3, BigInt(1));
    startGame();
    stopAutomaticHairballs();
    // The stroke runs at y 320 from x 90 to 400, close by the first two; the third lies 160 above
    // that line and beyond its end.
    layOut({{100, 300}, {300, 300}, {500, 480}});
    // Down on the first; the stroke counts once the finger moved past the gesture threshold.
    driver.touchDown({90, 320});
    for (float x = 90; x <= 400; x += 20) {
        driver.touchMove({x, 320});
        driver.step();
    }
    driver.touchUp({400, 320});
    driver.step();
    EXPECT_EQ(countInState(Hairball::State::Flying), 2);
    EXPECT_EQ(countInState(Hairball::State::OnFloor), 1) << "the one off the stroke's path stays";
    EXPECT_GE(effectsPlayed("sound/se/swipe.wav"), 1) << "the first stroke event over the floor sounds";

    engine::Node* cleaning = nullptr;
    // The cleaning node is recognised only by its z-order of 1 among the direct children of the
    // room's root, the last match being taken. Another child given that order would mislead this
    // test.
    for (engine::Node* child : room->getRoomRoot()->getChildren()) {
        if (child->getLocalZOrder() == 1) cleaning = child;
    }
    ASSERT_NE(cleaning, nullptr);
    driver.advance(1.1);
    EXPECT_FALSE(cleaning->isVisible()) << "hairballs are left";
    // Takes the third hairball, the only one left, so the floor is empty when it arrives.
    driver.tap({510, 490});
    driver.advance(1.1);
    EXPECT_EQ(room->getActiveHairballCount(), 0);
    EXPECT_TRUE(cleaning->isVisible()) << "the last one gathered cleans the floor";
    EXPECT_EQ(data().hairball, BigInt(3));
}

// The recogniser calls a slow stroke a drag and the first stretch of any stroke nothing yet;
// the room gathers along every move all the same.
TEST_F(RoomGatherTest, EveryStrokeGathersAlongItsWholePathHoweverSlow) {
    const struct {
        const char* what;
        double holdFirst;
        double seconds;
        int steps;
    } cases[] = {
        {"a quick stroke", 0, 0.5, 30},
        {"a slow stroke", 0, 6.0, 360},
        {"a stroke after a hold", 1.5, 1.0, 60},
    };
    // The first lies within the move threshold of the touch-down.
    const std::vector<Vec2> onPath = {{150, 300}, {250, 300}, {350, 300}, {450, 300}, {550, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts afresh for each case, so that hairballs and balance of the one before do not
        // carry over.
        newPlayer();
        storeHairballs(6, BigInt(1));
        startGame();
        stopAutomaticHairballs();
        std::vector<Vec2> points = onPath;
        points.push_back({300, 700});  // off the path
        layOut(points);
        driver.touchDown({90, 320});
        driver.advance(c.holdFirst);
        for (int i = 1; i <= c.steps; ++i) {
            // Covers x 90 to 650. Steps and seconds are matched so that each case moves once per
            // 1/60 s: about 19 units a move for the quick stroke (560 / 30), under 2 for the slow
            // one (560 / 360).
            driver.touchMove({90 + 560.0f * float(i) / float(c.steps), 320});
            driver.advance(c.seconds / c.steps);
        }
        driver.touchUp({650, 320});
        driver.step();
        // The laid-out ones by pool order (a grooming cat may add others meanwhile).
        const auto& pool = room->getHairballPool().hairballs();
        for (std::size_t i = 0; i < onPath.size(); ++i) {
            // Tested as no longer on the floor and not as Flying, because in the slow stroke of 6
            // s the first ones arrive, and are Free, before the finger lifts.
            EXPECT_NE(pool[i]->getState(), Hairball::State::OnFloor) << "hairball at x " << onPath[i].x;
        }
        EXPECT_EQ(pool[onPath.size()]->getState(), Hairball::State::OnFloor) << "the one off the path stays";
    }
}

TEST_F(RoomGatherTest, ATapWith180OnTheFloorFirstSendsTwentyToTheCounter) {
    // The two counts lie on either side of the limit: 179 sends none, 180 sends twenty.
    for (const int onFloor : {179, 180}) {
        SCOPED_TRACE(onFloor);
        newPlayer();
        storeHairballs(onFloor, BigInt(1));
        startGame();
        stopAutomaticHairballs();
        // The tap goes to the cat, so hairballs in flight come from the full floor and not from a
        // finger gathering them.
        driver.tap(catCentre());
        EXPECT_EQ(countInState(Hairball::State::Flying), onFloor >= 180 ? 20 : 0);
    }
}

TEST_F(RoomGatherTest, TheBalanceNeverPassesTheProductionCap) {
    // Worth 5 more than the cap by itself, so the totals, which start without the 10 already in
    // the balance, have to be cut as well.
    storeHairballs(1, GameData::kProductionCountMax + BigInt(5), Hairball::Kind::Tap);
    data().hairball = 10;
    startGame();
    stopAutomaticHairballs();
    Hairball* only = room->getHairballPool().hairballs()[0].get();
    only->stopAllActions();
    only->setPosition({300, 300});
    driver.tap({310, 310});
    driver.advance(1.1);
    EXPECT_EQ(data().hairball, GameData::kProductionCountMax);
    EXPECT_EQ(data().record.hairballTotal, GameData::kProductionCountMax);
    EXPECT_EQ(data().record.kindOneHairballTotal, GameData::kProductionCountMax) << "tap hairballs count as kind one";
}

}  // namespace

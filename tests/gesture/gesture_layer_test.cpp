/*
 * Puts touches and time steps through the headless driver into a gesture recogniser, then checks
 * which hooks it calls, in what order and with what values. A recording subclass turns hook calls
 * into strings such as "flick 0 9", and the fixture compares that list after dropping the down
 * entries. Where a tap is followed by a cleared list, a second passes in between, so that a
 * pending single tap cannot land in the next part. The direction test works on bare touch records,
 * and the last test uses another subclass whose hooks change the layer while it is still handling
 * a lift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/event/EventDispatcher.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "scene/GestureLayer.h"
#include "testsupport/TestWorld.h"

using engine::Vec2;

namespace {

// Records every hook as "name id" (with a direction or scale where the hook has one).
class RecordingGestureLayer : public GestureLayer {
public:
    // The result is autoreleased, so it has to be added to a parent before the creation reference
    // goes; raw pointers to it hold only while that parent keeps it.
    static RecordingGestureLayer* create() {
        auto* layer = new RecordingGestureLayer();
        return engine::autoreleaseIf(layer, layer->init());
    }

    // Hooks with a point add to calls and positions, pinch hooks to calls and scales. Once both
    // kinds have run, an index into calls no longer fits the other two lists.
    std::vector<std::string> calls;
    std::vector<float> scales;
    std::vector<Vec2> positions;
    // Clock readings taken inside onHold, so a case can check when the hold came and not just that
    // it came.
    std::vector<double> holdTimes;
    int endedBatches = 0;

    // These two switch flags of the base class, so call them before the first touch of a case.
    void setMultiTouch(bool enabled) { multiTouchEnabled_ = enabled; }
    void setPinch(bool enabled) { pinchEnabled_ = enabled; }

    void onSingleTap(Vec2 p) override { note("singleTap", p); }
    void onDoubleTap(Vec2 p) override { note("doubleTap", p); }
    void onDown(Vec2 p, int id) override { note("down " + std::to_string(id), p); }
    void onHold(Vec2 p, int id) override {
        note("hold " + std::to_string(id), p);
        holdTimes.push_back(engine::clockNow());
    }
    void onTap(Vec2 p, int id) override { note("tap " + std::to_string(id), p); }
    void onCancelled(Vec2 p, int id) override { note("cancelled " + std::to_string(id), p); }
    void onScroll(Vec2 p, int id) override { note("scroll " + std::to_string(id), p); }
    void onFlick(Vec2 p, int id, int dir) override { note("flick " + std::to_string(id) + " " + std::to_string(dir), p); }
    void onSwipe(Vec2 p, int id, int dir) override { note("swipe " + std::to_string(id) + " " + std::to_string(dir), p); }
    void onDrag(Vec2 p, int id) override { note("drag " + std::to_string(id), p); }
    void onDragEnded(Vec2 p, int id) override { note("dragEnded " + std::to_string(id), p); }
    void onPinchIn(float s, int a, int b) override { pinch("pinchIn", s, a, b); }
    void onPinchOut(float s, int a, int b) override { pinch("pinchOut", s, a, b); }
    void onPinchAction(float s, int a, int b) override { pinch("pinchAction", s, a, b); }
    void onPinchEnded(float s, int a, int b) override { pinch("pinchEnded", s, a, b); }

    // Counts one per batch, however many touches it holds. The call to the base has to stay:
    // without it the base handler would not run for lifts.
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override {
        ++endedBatches;
        GestureLayer::onTouchesEnded(touches, event);
    }

private:
    void note(const std::string& what, Vec2 p) {
        calls.push_back(what);
        positions.push_back(p);
    }
    // Writes entries such as "pinchOut 0,1", with the ids in the order the recogniser passes them.
    void pinch(const std::string& what, float scale, int a, int b) {
        calls.push_back(what + " " + std::to_string(a) + "," + std::to_string(b));
        scales.push_back(scale);
    }
};

using Calls = std::vector<std::string>;

class GestureLayerTest : public ::testing::Test {
protected:
    // Must be declared before driver, which is bound to this world's driver when the members are
    // initialised in order.
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    RecordingGestureLayer* layer = nullptr;
    // Filled in SetUp from the layer itself, so the cases follow the recogniser's own value.
    float threshold = 0;

    void SetUp() override {
        auto* scene = engine::Scene::create();
        layer = RecordingGestureLayer::create();
        scene->addChild(layer);
        driver.runScene(scene);
        threshold = layer->getMoveThreshold();
    }
    // Every call but down, which most cases do not look at.
    Calls outcome() const {
        Calls out;
        for (const auto& c : layer->calls) {
            // A prefix test: "down 0" is dropped while "doubleTap" and "drag 0" stay.
            if (c.rfind("down", 0) == 0) continue;
            out.push_back(c);
        }
        return out;
    }
};

}  // namespace

// For 720 by 1280 the diagonal is about 1468.6, which makes the threshold about 146.9.
TEST_F(GestureLayerTest, MoveThresholdIsATenthOfTheWindowDiagonal) {
    EXPECT_NEAR(std::sqrt(720.0f * 720 + 1280.0f * 1280) / 10, threshold, 1e-3);
}

TEST_F(GestureLayerTest, ExactlyTheThresholdIsNotAMoveAHairMoreIs) {
    const Vec2 start(100, 100);
    driver.touchDown(start);
    driver.touchMove(start + Vec2(threshold, 0));
    driver.touchUp(start + Vec2(threshold, 0));
    EXPECT_EQ((Calls{"tap 0"}), outcome());
    // Lets the single tap that follows the first tap come and be cleared away, else it could show
    // up among the calls of the second touch.
    driver.advance(1);
    layer->calls.clear();

    driver.touchDown(start, 1);
    driver.touchMove(start + Vec2(threshold + 0.01f, 0), 1);
    driver.touchUp(start + Vec2(threshold + 0.01f, 0), 1);
    // 8 is the right bit alone: the finger moved along x and its y did not change.
    EXPECT_EQ((Calls{"scroll 1", "flick 1 8"}), outcome());
}

// The path is 300 out and 300 back, 600 in all, while start and end coincide. The direction is
// therefore 0, and the half second before the lift makes it a swipe and not a flick.
TEST_F(GestureLayerTest, ATouchThatWandersAwayAndBackStillCountsAsMoved) {
    driver.touchDown({100, 100});
    driver.touchMove({400, 100});
    driver.touchMove({100, 100});
    driver.stepBy(0.5);
    driver.touchUp({100, 100});
    EXPECT_EQ((Calls{"scroll 0", "scroll 0", "swipe 0 0"}), outcome());
    EXPECT_NEAR(600, layer->getTotalDistance(0), 1e-3);
}

TEST_F(GestureLayerTest, TwoQuickTapsMakeADoubleTapAndNoSingleTap) {
    driver.tap({200, 200});
    driver.tap({210, 205});
    // Gives a stray single tap the time to arrive, so that its absence from the list means
    // something.
    driver.advance(1);
    EXPECT_EQ((Calls{"tap 0", "tap 0", "doubleTap"}), outcome());
}

TEST_F(GestureLayerTest, ThreeQuickTapsLeaveASingleTapPendingAfterTheThird) {
    driver.tap({200, 200});
    driver.tap({200, 200});
    // Tapped at another place than the first two, so that the last recorded position shows which
    // tap the single tap belongs to.
    driver.tap({300, 300});
    EXPECT_EQ((Calls{"tap 0", "tap 0", "doubleTap", "tap 0"}), outcome());
    driver.advance(0.25);
    EXPECT_EQ((Calls{"tap 0", "tap 0", "doubleTap", "tap 0", "singleTap"}), outcome());
    EXPECT_EQ(Vec2(300, 300), layer->positions.back());
}

// Each case breaks one condition of the double tap and keeps the other two: 200 apart, 0.3 s late,
// or a second finger id.
TEST_F(GestureLayerTest, TapsTooFarApartTooSlowOrByDifferentIdsAreSingle) {
    struct Case {
        const char* what;
        Vec2 second;
        int secondId;
        double gap;
    };
    const Case cases[] = {
        {"too far", {200 + 200, 200}, 0, 0},
        {"too slow", {200, 200}, 0, 0.3},
        {"another finger", {200, 200}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->calls.clear();
        driver.tap({200, 200}, 0);
        driver.advance(c.gap);
        driver.tap(c.second, c.secondId);
        // Runs out the wait for a second tap, both for the check below and so that nothing pending
        // leaks into the next case.
        driver.advance(1);
        Calls got = outcome();
        EXPECT_EQ(0, std::count(got.begin(), got.end(), "doubleTap"));
        // Asks for at least one single tap and leaves the exact number open, as the cases may
        // differ in it.
        EXPECT_GE(std::count(got.begin(), got.end(), "singleTap"), 1);
    }
}

// Brackets the interval: no call 0.15 s after the tap, one by 0.25 s. A changed interval that
// stays inside this window would still pass.
TEST_F(GestureLayerTest, SingleTapIsConfirmedAfterTheDoubleTapInterval) {
    driver.tap({50, 50});  // two frames after the down
    driver.advance(0.15);
    EXPECT_EQ((Calls{"tap 0"}), outcome());
    driver.advance(0.1);
    EXPECT_EQ((Calls{"tap 0", "singleTap"}), outcome());
}

TEST_F(GestureLayerTest, HoldThenDragThenDragEnded) {
    // Read before the finger goes down, so the delays below count from the start of the touch.
    const double start = engine::clockNow();
    driver.touchDown({100, 100});
    driver.advance(0.99);
    EXPECT_TRUE(layer->holdTimes.empty());
    driver.advance(0.2);
    ASSERT_EQ(1u, layer->holdTimes.size());
    EXPECT_GT(layer->holdTimes[0] - start, 1.0);
    EXPECT_LE(layer->holdTimes[0] - start, 1.1 + 1e-6);
    // The finger stays down two seconds more, long enough for a repeated hold to show.
    driver.advance(2);
    EXPECT_EQ(1u, layer->holdTimes.size()) << "one hold per touch";

    // After a hold the same movement is reported as a drag, with no scroll, and the lift as the
    // drag's end, with no flick or swipe.
    driver.touchMove({100, 400});
    driver.touchUp({100, 420});
    EXPECT_EQ((Calls{"hold 0", "drag 0", "dragEnded 0"}), outcome());
}

TEST_F(GestureLayerTest, FlickTimeCountsFromTheTouchStart) {
    struct Case {
        double stillFor;
        const char* expected;
    };
    // Direction 9 is right (8) plus up (1): the finger goes 300 to the right and 1 up, and that 1
    // is enough for the vertical bit.
    const Case cases[] = {{0.2, "flick 0 9"}, {0.3, "swipe 0 9"}};
    for (const Case& c : cases) {
        layer->calls.clear();
        driver.touchDown({100, 100});
        driver.stepBy(c.stillFor);
        driver.touchMove({400, 101});
        driver.stepBy(0.04);
        driver.touchUp({400, 101});
        EXPECT_EQ((Calls{"scroll 0", c.expected}), outcome()) << c.stillFor;
        driver.advance(1);
    }
}

TEST(GestureDirectionTest, HorizontalBitsNeedTheThresholdVerticalBitsDoNot) {
    testsupport::TestWorld world{testsupport::TestWorld::headless()};  // the layer needs a director
    struct Case {
        Vec2 end;
        int direction;
    };
    const float t = 100;
    // With a threshold of 100, x = 100 sets the right bit and 99.9 does not, while y = 0.5 already
    // sets the up bit.
    const Case cases[] = {
        {{100, 0}, GestureLayer::kDirectionRight},
        {{99.9f, 0}, 0},
        {{-100, 0}, GestureLayer::kDirectionLeft},
        {{300, 0.5f}, GestureLayer::kDirectionRight | GestureLayer::kDirectionUp},
        {{-300, -0.5f}, GestureLayer::kDirectionLeft | GestureLayer::kDirectionDown},
        {{0, 5}, GestureLayer::kDirectionUp},
        {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        // A record made without a touch reports id -1 and can be fed points by hand.
        auto* info = GestureLayer::TouchInfo::create(nullptr);
        EXPECT_EQ(-1, info->getTouchId());
        info->addPointHistory({0, 0});
        info->addPointHistory({1000, 1000});  // only the first and last points count
        info->addPointHistory(c.end);
        EXPECT_EQ(c.direction, info->getDirection(t)) << c.end.x << "," << c.end.y;
    }
    // With no points at all the distance is 0 and the last point is the default one, so callers
    // need not check first.
    auto* empty = GestureLayer::TouchInfo::create(nullptr);
    EXPECT_EQ(0, empty->getTotalDistance());
    EXPECT_EQ(Vec2(), empty->getLastPointHistory());
}

// The fingers start 100 apart. Moving one to x = 500 makes it 200, scale 2; moving it to 350 makes
// it 50, scale 0.5. The scale is thus measured against the starting distance, since against the
// previous one it would be 0.25.
TEST_F(GestureLayerTest, TwoFingersPinchInsteadOfScrollingAndTheLastLiftIsItsOwnGesture) {
    driver.touchesDown({{0, {300, 600}}, {1, {400, 600}}});
    driver.touchMove({500, 600}, 1);  // farther apart: out, scale 2
    driver.touchMove({350, 600}, 1);  // closer: in
    driver.touchUp({350, 600}, 1);
    driver.stepBy(0.5);
    driver.touchUp({300, 600}, 0);
    EXPECT_EQ((Calls{"pinchAction 0,1", "pinchOut 0,1", "pinchAction 0,1", "pinchOut 0,1", "pinchAction 0,1",
                     "pinchIn 0,1", "pinchEnded 0,1", "tap 0"}),
              outcome());
    // Seven pinch calls, three steps of two and the end. The even indices checked below are the
    // pinchAction calls and, at 6, pinchEnded, which repeats the last scale.
    ASSERT_EQ(7u, layer->scales.size());
    EXPECT_FLOAT_EQ(1.0f, layer->scales[0]) << "the pair's first step";
    EXPECT_FLOAT_EQ(2.0f, layer->scales[2]);
    EXPECT_FLOAT_EQ(0.5f, layer->scales[4]);
    EXPECT_FLOAT_EQ(0.5f, layer->scales[6]);
}

// The third finger moves 300 and lifts at once, which from a lone finger would be a flick. It
// still scrolls, but adds no pinch calls, and the pair stays 100 apart.
TEST_F(GestureLayerTest, AThirdFingerTakesNoPartInThePinch) {
    driver.touchesDown({{0, {300, 600}}, {1, {400, 600}}});
    driver.touchDown({100, 100}, 2);
    driver.touchMove({100, 400}, 2);
    driver.touchUp({100, 400}, 2);
    EXPECT_EQ((Calls{"pinchAction 0,1", "pinchOut 0,1", "scroll 2"}), outcome())
        << "no flick while both pinch fingers are down";
    EXPECT_NEAR(100, layer->getDistanceBetweenTwoTouch(0, 1), 1e-3);
}

TEST_F(GestureLayerTest, PinchingFingersAreNeverHeldAThirdFingerIs) {
    driver.touchesDown({{0, {300, 600}}, {1, {400, 600}}});
    driver.touchDown({100, 100}, 2);
    // Longer than the hold delay, so the resting pinch fingers would be held too if they counted.
    driver.advance(1.2);
    driver.touchMove({100, 400}, 2);
    driver.touchUp({100, 400}, 2);
    EXPECT_EQ((Calls{"pinchAction 0,1", "pinchOut 0,1", "hold 2", "drag 2", "dragEnded 2"}), outcome());

    layer->calls.clear();
    // The lift ends the pinch and gives no tap of its own; the finger that remains can then be
    // held.
    driver.touchUp({400, 600}, 1);
    driver.advance(1.2);
    EXPECT_EQ((Calls{"pinchEnded 0,1", "hold 0"}), outcome())
        << "a finger left alone in its slot is held like any other";
}

TEST_F(GestureLayerTest, CancelledTouchesNeverTap) {
    driver.touchesDown({{0, {300, 600}}, {1, {400, 600}}});
    driver.touchesCancel({{0, {300, 600}}, {1, {400, 600}}});
    driver.advance(1);
    // The order matters: the pinch ends after the first finger's cancel and before the second's.
    EXPECT_EQ((Calls{"pinchAction 0,1", "pinchOut 0,1", "cancelled 0", "pinchEnded 0,1", "cancelled 1"}), outcome());
}

TEST_F(GestureLayerTest, WithMultiTouchAndPinchOffOnlyTouchZeroCounts) {
    layer->setMultiTouch(false);
    layer->setPinch(false);
    driver.touchesDown({{0, {300, 600}}, {1, {400, 600}}});
    driver.touchesMove({{0, {300, 900}}, {1, {400, 900}}});
    driver.touchesUp({{0, {300, 900}}, {1, {400, 900}}});
    // Both fingers make the same upward movement, but touch 1 leaves no call and, as checked next,
    // no record.
    EXPECT_EQ((Calls{"scroll 0", "flick 0 1"}), outcome());
    EXPECT_EQ(nullptr, layer->getTouchInfo(1));
    EXPECT_EQ(1, layer->endedBatches) << "a subclass's batch handler runs and calls the base";
}

TEST_F(GestureLayerTest, NewTouchWithTheSameIdReplacesTheRecord) {
    driver.touchDown({10, 10});
    driver.touchMove({10, 300});
    driver.touchUp({10, 300});
    EXPECT_TRUE(layer->getTouchInfo(0)->isEnded()) << "records outlive their touch";
    driver.touchDown({20, 20});
    // Fetched anew after the second down, because the record of the first touch has been replaced.
    // The new one has a single point and no trace of the earlier move.
    const GestureLayer::TouchInfo* info = layer->getTouchInfo(0);
    ASSERT_NE(nullptr, info);
    EXPECT_FALSE(info->isMoved());
    EXPECT_EQ(1u, info->getPointHistoryList().size());
    // Id 7 was never down: an unknown id gives 0, alone or as half of a pair.
    EXPECT_EQ(0, layer->getTotalDistance(7));
    EXPECT_EQ(0, layer->getDistanceBetweenTwoTouch(0, 7));
}

TEST_F(GestureLayerTest, DestroyingTheLayerRemovesItsListener) {
    auto& dispatcher = driver.director().getEventDispatcher();
    EXPECT_EQ(1u, dispatcher.getListenerCount());
    driver.touchDown({10, 10});
    layer->removeFromParent();
    // A frame passes before the count is read, as references waiting for release go with a step.
    driver.step();
    EXPECT_EQ(0u, dispatcher.getListenerCount());
    // The finger went down while the layer was there; its lift has to find no listener left
    // behind.
    driver.touchUp({10, 10});
}

namespace {

// Hooks that take the ground from under the recogniser: the layer leaves its parent (which held
// the last reference to it) on a tap, and the records are cleared when a pinch ends.
class SelfClearingGestureLayer : public GestureLayer {
public:
    static SelfClearingGestureLayer* create() {
        auto* layer = new SelfClearingGestureLayer();
        return engine::autoreleaseIf(layer, layer->init());
    }
    int taps = 0;
    int pinchEnds = 0;
    // Off at first, so that the tap in the first half is counted without removing the layer.
    bool removeOnTap = false;
    void onTap(Vec2, int) override {
        ++taps;
        // Has to be the last statement: it may destroy this object, so no member can be touched
        // after it.
        if (removeOnTap) removeFromParent();
    }
    void onPinchEnded(float, int, int) override {
        ++pinchEnds;
        // Runs while the recogniser is still handling the lift that ended the pinch, so the
        // records vanish under it.
        clearTouchInfos();
    }
};

}  // namespace

TEST(GestureLayerHooks, AHookMayClearTheRecordsOrRemoveTheLayer) {
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    auto* scene = engine::Scene::create();
    auto* layer = SelfClearingGestureLayer::create();
    scene->addChild(layer);
    driver.runScene(scene);
    driver.step();  // the creation reference is gone: the scene alone holds the layer
    // A precondition of the second half: with any further reference the removal would only detach
    // the layer, and the case would prove nothing.
    ASSERT_EQ(1u, layer->getReferenceCount());

    driver.touchesDown({{0, {300, 600}}, {1, {400, 600}}});
    driver.step();  // the table alone holds the records
    driver.touchUp({400, 600}, 1);
    EXPECT_EQ(1, layer->pinchEnds);
    EXPECT_EQ(1, layer->taps) << "with the pinch cleared away the lift is a tap";
    EXPECT_EQ(nullptr, layer->getTouchInfo(0)) << "the hook cleared the records";

    layer->removeOnTap = true;
    driver.touchDown({100, 100}, 2);
    // Touch 2 comes first and its tap removes the layer, with touch 0 still waiting in the same
    // batch.
    driver.touchesUp({{2, {100, 100}}, {0, {300, 600}}});  // the tap removes the layer mid-batch
    // From here on the checks go through the scene and the dispatcher, since layer may point to a
    // destroyed object.
    EXPECT_EQ(0u, scene->getChildrenCount());
    EXPECT_EQ(0u, driver.director().getEventDispatcher().getListenerCount());
    driver.step();
}

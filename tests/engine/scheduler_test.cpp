/*
 * Moves simulated time forward and counts which timer and update callbacks ran. The driver offers
 * three ways to do so: step runs frames of 1/60 s, advance runs frames for a span of seconds, and
 * stepBy runs one frame of a given length. Nodes go onto a running layer first, because timers of
 * nodes off the stage stand still. The cases cover timing, changes made from inside callbacks, and
 * targets that go away while they have timers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/TimeAndChance.h"
#include "engine/scene/Layer.h"
#include "engine/scheduler/Scheduler.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using namespace engine;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    testsupport::TestWorld world{testsupport::TestWorld::headless(enginetest::testOptions())};
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    // Taken after the layer is running, so elapsed() leaves out the time spent on setting up.
    double start = clockNow();

    Node* runningNode() {
        Node* node = Node::create();
        layer->addChild(node);
        return node;
    }
    double elapsed() const { return clockNow() - start; }
};

class Updating : public Node {
public:
    // The caller gets an autoreleased object, so it must be added to a parent or retained before
    // the pool drains.
    static Updating* create() { return autoreleaseIf(new Updating(), true); }
    void update(float dt) override { total += dt; ++frames; }
    float total = 0;
    int frames = 0;
};

}  // namespace

TEST_F(SchedulerTest, RepeatedTimerFiresFirstAtOnceThenEveryInterval) {
    // "n hairballs, one every 0.05 s, the first at once"
    Node* node = runningNode();
    std::vector<double> times;
    node->schedule([&](float) { times.push_back(elapsed()); }, 0.05f, 4, 0.0f, "hairballs");
    driver.advance(1.0);
    ASSERT_EQ(5u, times.size()) << "repeat 4 means five calls";
    EXPECT_NEAR(1.0 / 60, times[0], 1e-6) << "on the first frame";
    // Timers fire on frames, so a gap may differ from the interval by up to one frame.
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_NEAR(0.05, times[i] - times[i - 1], 1.0 / 60 + 1e-6) << "call " << i;
    }
    EXPECT_FALSE(node->isScheduled("hairballs"));
}

TEST_F(SchedulerTest, PeriodicTimerWaitsOneIntervalAndLongFramesCatchUp) {
    Node* node = runningNode();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, "tick");
    driver.stepBy(0.09);
    EXPECT_EQ(0, calls);
    driver.stepBy(0.02);
    EXPECT_EQ(1, calls);
    // The total is now 0.09 + 0.02 + 0.5 = 0.61 s, which holds six intervals of 0.1.
    driver.stepBy(0.5);
    EXPECT_EQ(6, calls) << "a long frame makes up for the calls it spans";
}

TEST_F(SchedulerTest, OneShotAfterDelay) {
    Node* node = runningNode();
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0.2f, "once");
    driver.advance(0.19);
    EXPECT_EQ(0, calls);
    driver.advance(0.05);
    EXPECT_EQ(1, calls);
    driver.advance(1);
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, RescheduledKeyReplacesAndUnscheduleFromInsideStops) {
    Node* node = runningNode();
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 0, "key");
    node->schedule([&](float) { ++second; }, 0, "key");
    driver.step(2);
    EXPECT_EQ(0, first);
    EXPECT_EQ(2, second);

    int selfStopping = 0;
    node->schedule([&](float) {
        if (++selfStopping == 3) node->unschedule("self");
    }, 0, "self");
    driver.step(10);
    EXPECT_EQ(3, selfStopping);
}

TEST_F(SchedulerTest, CallbackReschedulingItsOwnKeyKeepsTheNewTimer) {
    Node* node = runningNode();
    int calls = 0;
    // A named std::function lets the callback schedule itself again. The key is reused while its
    // one-shot is still running, so finishing the old timer must not remove the new one.
    std::function<void(float)> again = [&](float) {
        ++calls;
        if (calls < 3) node->scheduleOnce(again, 0.1f, "chain");
    };
    node->scheduleOnce(again, 0.1f, "chain");
    driver.advance(1);
    EXPECT_EQ(3, calls);
}

TEST_F(SchedulerTest, TimersAddedDuringATickStartOnTheNextTick) {
    Node* node = runningNode();
    int inner = 0;
    node->scheduleOnce([&](float) { node->schedule([&](float) { ++inner; }, 0, "inner"); }, 0, "outer");
    driver.step();
    EXPECT_EQ(0, inner);
    driver.step();
    EXPECT_EQ(1, inner);
}

TEST_F(SchedulerTest, UpdatesAndTimersPauseWithTheDirectorAndOffStageNodes) {
    auto* updating = Updating::create();
    layer->addChild(updating);
    updating->scheduleUpdate();
    int ticks = 0;
    updating->schedule([&](float) { ++ticks; }, 0, "tick");
    driver.step(2);
    EXPECT_EQ(2, updating->frames);

    driver.director().pause();
    driver.step(5);
    EXPECT_EQ(2, updating->frames);
    EXPECT_EQ(2, ticks);
    driver.director().resume();

    // Removal drops the layer's reference, so the test holds its own until the node is back.
    // Passing false keeps the update scheduled, and it goes on once the node returns.
    updating->retain();
    updating->removeFromParentAndCleanup(false);
    driver.step(5);
    EXPECT_EQ(2, updating->frames);
    layer->addChild(updating);
    updating->release();
    driver.stepBy(0.25);
    EXPECT_EQ(3, updating->frames);
    // Time spent paused or off the stage is not paid back: two frames of 1/60 and one of 0.25 are
    // the whole total.
    EXPECT_NEAR(2.0f / 60 + 0.25f, updating->total, 1e-5);
}

TEST_F(SchedulerTest, NodeDestroyedByItsOwnTimerIsSafe) {
    Node* node = runningNode();
    int calls = 0;
    node->schedule([&, node](float) {
        // Counted before the removal, which may destroy the node and this callback with it.
        ++calls;
        node->removeFromParent();
    }, 0.1f, 5, 0, "remove");
    driver.stepBy(1.0);  // would catch up five calls; the node went after the first
    driver.step(3);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(0u, layer->getChildrenCount());
}

TEST_F(SchedulerTest, ObjectTimersRunWithoutANode) {
    Scheduler& scheduler = driver.director().getScheduler();
    int owner = 0;
    int calls = 0;
    // The address of owner serves as the target's identity. With delay and interval both 0.5, the
    // calls fall at 0.5, 1.0, 1.5 and 2.0.
    scheduler.scheduleForObject([&](float) { ++calls; }, &owner, 0.5f, kRepeatForever, 0.5f, "rules");
    driver.advance(2.0);
    EXPECT_EQ(4, calls);
    EXPECT_TRUE(scheduler.isScheduled("rules", &owner));
    scheduler.unscheduleAllForTarget(&owner);
    driver.advance(2.0);
    EXPECT_EQ(4, calls);
}

TEST_F(SchedulerTest, ATimerHoldingTheLastReferenceToItsNodeCanBeUnscheduled) {
    // The callback keeps the node alive; unscheduling destroys the callback and so the node,
    // whose destructor unschedules again while the timer list is being tidied.
    Node* node = Node::create();
    RefPtr<Node> held(node);
    node->schedule([held](float) {}, 0.1f, "held");
    Node* other = runningNode();
    other->schedule([](float) {}, 0.1f, "other");
    held.reset();
    driver.step();  // the autorelease pool lets go: only the callback holds the node now
    // This call ends the node's life, so the check afterwards goes through the other node, whose
    // timer must survive the tidying.
    node->unschedule("held");
    driver.advance(0.5);
    EXPECT_TRUE(other->isScheduled("other"));
}

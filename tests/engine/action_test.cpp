/*
 * Runs actions on nodes of a headless scene, moves time forward by chosen amounts and compares
 * position, scale, rotation, opacity and the number of running actions with values worked out by
 * hand. The fixture supplies the world, its driver and a layer, and runningNode() puts nodes on
 * that layer, because actions make no progress on a node that is off stage. Some tests give a
 * single long frame with stepBy() to see how leftover time is passed on, while others use
 * advance() to let a span of time go by. The later tests stop actions, remove nodes and pass null
 * parts, where lifetime matters more than motion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using namespace engine;

namespace {

class ActionTest : public ::testing::Test {
protected:
    // The driver and the layer are taken from this world, so it must be declared, and thereby
    // built, before both.
    testsupport::TestWorld world{testsupport::TestWorld::headless(enginetest::testOptions())};
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);

    // The layer keeps the node alive; the returned pointer is good only as long as the node stays
    // its child.
    Node* runningNode(Vec2 position = {}) {
        Node* node = Node::create();
        node->setPosition(position);
        layer->addChild(node);
        return node;
    }
};

}  // namespace

TEST_F(ActionTest, IntervalActionsReachTheirEndValues) {
    // Each case holds a function that makes the action, so the action is created only when its
    // turn comes and for a node of its own.
    struct Case {
        const char* what;
        std::function<Action*()> make;
        std::function<void(Node&)> check;
    };
    // Every node starts at (10, 10), so relative moves differ from absolute ones: MoveBy by (30,
    // 40) ends at (40, 50) and JumpBy by (-24, 0) at (-14, 10). RotateTo 270 ends at -90, as a
    // quarter turn back is shorter than three quarters forward.
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(0.5f, {30, 40}); },
         [](Node& n) { EXPECT_EQ(Vec2(30, 40), n.getPosition()); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, {30, 40}); },
         [](Node& n) { EXPECT_EQ(Vec2(40, 50), n.getPosition()); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2, 3); },
         [](Node& n) { EXPECT_FLOAT_EQ(2, n.getScaleX()); EXPECT_FLOAT_EQ(3, n.getScaleY()); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 1.5f); },
         [](Node& n) { EXPECT_FLOAT_EQ(1.5f, n.getScale()); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, -270); },
         [](Node& n) { EXPECT_FLOAT_EQ(-270, n.getRotation()); }},
        {"RotateTo takes the short way", [] { return RotateTo::create(0.5f, 270); },
         [](Node& n) { EXPECT_FLOAT_EQ(-90, n.getRotation()); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }, [](Node& n) { EXPECT_EQ(0, n.getOpacity()); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 100); }, [](Node& n) { EXPECT_EQ(100, n.getOpacity()); }},
        {"JumpTo lands", [] { return JumpTo::create(0.5f, {100, 10}, 256, 2); },
         [](Node& n) { EXPECT_EQ(Vec2(100, 10), n.getPosition()); }},
        {"JumpBy lands", [] { return JumpBy::create(0.5f, {-24, 0}, 64, 1); },
         [](Node& n) { EXPECT_EQ(Vec2(-14, 10), n.getPosition()); }},
        {"BezierTo ends at its end point",
         [] { return BezierTo::create(0.5f, {{0, 300}, {200, 300}, {200, 0}}); },
         [](Node& n) { EXPECT_NEAR(200, n.getPositionX(), 1e-3); EXPECT_NEAR(0, n.getPositionY(), 1e-3); }},
        {"Hide", [] { return Hide::create(); }, [](Node& n) { EXPECT_FALSE(n.isVisible()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* node = runningNode({10, 10});
        node->runAction(c.make());
        // Slightly longer than the 0.5 seconds of the actions, so each has ended, set its exact
        // final value and left the list of running actions.
        driver.advance(0.6);
        c.check(*node);
        EXPECT_EQ(0u, node->getNumberOfRunningActions());
    }
}

TEST_F(ActionTest, JumpsRiseToTheirHeightHalfwayThroughEachHop) {
    Node* node = runningNode({0, 0});
    // Two hops in one second take 0.5 seconds each. At 0.25 the node is at the top of the first, a
    // quarter of the way along: (25, 50). At 0.5 it has landed, so y is 0 again.
    node->runAction(JumpBy::create(1.0f, {100, 0}, 50, 2));
    driver.stepBy(0.25);
    EXPECT_NEAR(25, node->getPositionX(), 1e-3);
    EXPECT_NEAR(50, node->getPositionY(), 1e-3);
    driver.stepBy(0.25);
    EXPECT_NEAR(0, node->getPositionY(), 1e-3);
}

TEST_F(ActionTest, MovementsRunningTogetherAddUp) {
    Node* node = runningNode({0, 0});
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(JumpBy::create(1, {0, 10}, 40, 1));
    node->runAction(RotateBy::create(1, 360));
    // Halfway, y is 45: 5 from the jump's own rise of 10, plus its full height of 40. x is 50 from
    // the move. This works only if each action adds its change to the position instead of writing
    // an absolute one.
    driver.stepBy(0.5);
    EXPECT_NEAR(50, node->getPositionX(), 1e-3);
    EXPECT_NEAR(45, node->getPositionY(), 1e-3);
    driver.stepBy(0.5);
    EXPECT_EQ(Vec2(100, 10), node->getPosition());
}

TEST_F(ActionTest, SequenceRunsEveryPartOnceEvenWhenALongFrameSkipsThem) {
    Node* node = runningNode();
    std::vector<std::string> calls;
    node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("a"); }), DelayTime::create(0.1f),
                                     CallFunc::create([&] { calls.push_back("b"); }), MoveTo::create(0.2f, {50, 0}),
                                     CallFunc::create([&] { calls.push_back("c"); })));
    // One frame of 5 seconds covers the whole sequence of 0.3 seconds. Each callback must still
    // run, in order, and the move must still land.
    driver.stepBy(5.0);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), calls);
    EXPECT_EQ(Vec2(50, 0), node->getPosition());
    // Further frames show that a finished sequence does not call anything again.
    driver.step(3);
    EXPECT_EQ(3u, calls.size());
}

TEST_F(ActionTest, SequenceTimingAcrossParts) {
    Node* node = runningNode();
    node->runAction(Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {0, 10})));
    // The first part uses 1 second of the frame and the remaining 0.5 goes to the second, which
    // therefore is at 5 of 10.
    driver.stepBy(1.5);
    EXPECT_NEAR(10, node->getPositionX(), 1e-3) << "the first part finished";
    EXPECT_NEAR(5, node->getPositionY(), 1e-3) << "the second is half way";
}

TEST_F(ActionTest, SpawnRepeatAndEaseOut) {
    Node* node = runningNode();
    node->runAction(Spawn::create(MoveBy::create(1, {100, 0}), FadeTo::create(0.5f, 0)));
    // Parts of a Spawn keep their own durations: the fade of 0.5 seconds is over while the move of
    // 1 second is at half.
    driver.stepBy(0.5);
    EXPECT_EQ(0, node->getOpacity());
    EXPECT_NEAR(50, node->getPositionX(), 1e-3);

    Node* repeated = runningNode();
    int calls = 0;
    repeated->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; })), 3));
    // Three turns take 0.3 seconds; the rest of the second would show a repeat that runs on.
    driver.advance(1.0);
    EXPECT_EQ(3, calls);

    Node* eased = runningNode();
    eased->runAction(EaseOut::create(MoveBy::create(1, {100, 0}), 2));
    // A quarter of the time gives sqrt(0.25) = 0.5, hence 50 of the 100 units.
    driver.stepBy(0.25);
    EXPECT_NEAR(50, eased->getPositionX(), 1e-2) << "ease out with rate 2 is sqrt(t)";
}

TEST_F(ActionTest, RepeatForeverCarriesOverflowIntoTheNextTurn) {
    Node* node = runningNode();
    node->runAction(RepeatForever::create(Sequence::create(FadeOut::create(0.25f), FadeIn::create(0.5f))));
    driver.stepBy(0.75);  // exactly one turn
    driver.stepBy(0.125);  // half of the fade out
    // Half of the fade leaves 255 / 2 = 127.5, so either rounding is accepted.
    EXPECT_NEAR(128, node->getOpacity(), 1);
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    driver.advance(30);
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
}

TEST_F(ActionTest, CallbackMayRemoveAndDestroyItsOwnNode) {
    int destroyed = 0;
    struct Counted : Node {
        int* counter = nullptr;
        ~Counted() override { ++*counter; }
    };
    // Once autorelease() has given up the creator's reference, the layer is what keeps the node
    // alive. Removing it from within its own action therefore destroys it while that action is
    // running, and the pointer must not be used after the frames below.
    auto* node = new Counted();
    node->counter = &destroyed;
    node->autorelease();
    layer->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(CallFunc::create([node] { node->removeFromParent(); }),
                                     CallFunc::create([&] { ++after; })));
    Node* other = runningNode();
    other->runAction(Sequence::create(MoveBy::create(0.1f, {1, 0}), RemoveSelf::create()));
    driver.step(10);
    EXPECT_EQ(1, destroyed);
    EXPECT_EQ(0, after) << "the sequence stopped with its node";
    EXPECT_EQ(0u, layer->getChildrenCount());
}

TEST_F(ActionTest, StopByTagStopAllAndCount) {
    Node* node = runningNode();
    // The pointer is compared only before the action is stopped, as stopping may destroy it.
    Action* move = MoveBy::create(1, {100, 0});
    move->setTag(3);
    node->runAction(move);
    node->runAction(RotateBy::create(1, 90));
    EXPECT_EQ(2u, node->getNumberOfRunningActions());
    EXPECT_EQ(move, node->getActionByTag(3));
    node->stopActionByTag(3);
    EXPECT_EQ(1u, node->getNumberOfRunningActions());
    EXPECT_EQ(nullptr, node->getActionByTag(3));
    driver.stepBy(0.5);
    // The move was stopped before any frame ran, so x is still exactly 0 although half a second
    // has passed.
    EXPECT_EQ(0, node->getPositionX());
    node->stopAllActions();
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
}

TEST_F(ActionTest, ActionsWaitWhileTheDirectorIsPausedOrTheNodeIsOffStage) {
    Node* node = runningNode();
    node->runAction(MoveBy::create(1, {100, 0}));
    // The pause covers half a second, which must be neither played nor caught up after resume().
    driver.director().pause();
    driver.advance(0.5);
    EXPECT_EQ(0, node->getPositionX());
    driver.director().resume();

    Node* offStage = Node::create();
    offStage->runAction(MoveBy::create(1, {100, 0}));
    driver.advance(0.5);
    EXPECT_EQ(0, offStage->getPositionX());
    // The node has had only the half second since resume(), so it stands at 50; at 100 the paused
    // time would have been counted.
    EXPECT_NEAR(50, node->getPositionX(), 1e-3);
}

TEST_F(ActionTest, StoppingInsideACallbackOfAnotherActionIsSafe) {
    Node* node = runningNode();
    node->runAction(RepeatForever::create(RotateBy::create(0.1f, 10)));
    // The callback stops the sequence it belongs to, the endless rotation before it and the move
    // after it, all while the actions are being stepped.
    node->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([node] { node->stopAllActions(); })));
    node->runAction(MoveBy::create(1, {10, 0}));
    driver.advance(1);
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    // The move covers 10 units in a second and is stopped after about 0.2, near 2. Reaching 5
    // would mean it ran on.
    EXPECT_LT(node->getPositionX(), 5);
}

TEST_F(ActionTest, CompositesRefuseEmptyOrNullParts) {
    headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    EXPECT_EQ(nullptr, Sequence::create(std::vector<FiniteTimeAction*>{}));
    // One null part is enough for the whole composite to be refused, even though the other part is
    // valid.
    EXPECT_EQ(nullptr, Spawn::create(MoveBy::create(1, {}), static_cast<FiniteTimeAction*>(nullptr)));
    EXPECT_EQ(nullptr, RepeatForever::create(nullptr));
    EXPECT_TRUE(log.hasError("Sequence"));
    EXPECT_EQ(nullptr, runningNode()->runAction(nullptr));
}

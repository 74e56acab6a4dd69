/*
 * Exercises the scene tree: child order and lookup, transforms, cascading opacity and colour, and
 * what entering, leaving and destroying a node does to its actions, timers and listeners. Pure
 * tree and geometry tests work on loose nodes, while the lifecycle tests first run a scene with a
 * layer, as nodes come alive only below a running scene. Those tests move time by stepping the
 * driver. They retain a node before removing it whenever they still need it afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using engine::Node;
using engine::Vec2;

namespace {

// Counts its own enter, exit and destruction into shared counters.
class Probe : public Node {
public:
    // Kept outside the probe so that the destruction can still be read once the probe is gone. The
    // counters must therefore outlive the probe that refers to them.
    struct Counters {
        int entered = 0, exited = 0, destroyed = 0;
    };
    static Probe* create(Counters& counters) {
        auto* probe = new Probe(counters);
        return engine::autoreleaseIf(probe, probe->init());
    }
    ~Probe() override { ++counters_.destroyed; }
    void onEnter() override {
        // The base call comes first, so the count goes up only after the node's own entering has
        // run.
        Node::onEnter();
        ++counters_.entered;
    }
    void onExit() override {
        Node::onExit();
        ++counters_.exited;
    }

private:
    explicit Probe(Counters& counters) : counters_(counters) {}
    Counters& counters_;
};

// Returns the names in the order the parent keeps its children, which is what the ordering test
// compares.
std::vector<std::string> childNames(const Node& node) {
    std::vector<std::string> names;
    for (const Node* child : node.getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// The tolerance absorbs the float error of rotations, whose sines and cosines are not exact for
// angles such as 90 degrees.
void expectNear(Vec2 expected, Vec2 got, const char* what) {
    EXPECT_NEAR(expected.x, got.x, 1e-3) << what;
    EXPECT_NEAR(expected.y, got.y, 1e-3) << what;
}

class NodeTest : public ::testing::Test {
protected:
    testsupport::TestWorld world{testsupport::TestWorld::headless(enginetest::testOptions())};
    engine::headless::Driver& driver = world.driver();
};

}  // namespace

// Lower z comes first, and equal z keeps the order of arrival: a and c share z 1 and a was added
// before c.
TEST_F(NodeTest, ChildrenAreOrderedByZThenArrivalAndZChangesGoLast) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), 0);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), -1);
    EXPECT_EQ((std::vector<std::string>{"d", "b", "a", "c"}), childNames(*parent));

    // Setting the value a node already has is not a no-op: a moves behind c.
    parent->getChildByName("a")->setLocalZOrder(1);  // same z: moves behind its equals
    EXPECT_EQ((std::vector<std::string>{"d", "b", "c", "a"}), childNames(*parent));
    parent->getChildByName("d")->setLocalZOrder(5);
    EXPECT_EQ((std::vector<std::string>{"b", "c", "a", "d"}), childNames(*parent));
}

// Two nodes share the name "target" and the tag 7, one deep on the left and one directly under the
// root, so each kind of search reveals itself by which one it returns.
TEST_F(NodeTest, LookUpByNameTagAndRecursiveSearch) {
    Node* root = Node::create();
    Node* left = named("left");
    Node* deep = named("target");
    deep->setTag(7);
    Node* leftInner = named("inner");
    leftInner->addChild(deep);
    left->addChild(leftInner);
    Node* right = named("target");
    right->setTag(7);
    root->addChild(left);
    root->addChild(right);

    EXPECT_EQ(right, root->getChildByName("target")) << "plain names look at direct children only";
    // The left branch is searched to its end before the right sibling is looked at, so the deeper
    // node wins over the nearer one.
    EXPECT_EQ(deep, root->getChildByName("//target")) << "the recursive search is depth first";
    EXPECT_EQ(right, root->getChildByTag(7));
    EXPECT_EQ(nullptr, root->getChildByName("inner"));
    EXPECT_EQ(leftInner, root->getChildByName("//inner"));
    EXPECT_EQ(nullptr, root->getChildByName("//missing"));
    EXPECT_EQ(nullptr, root->getChildByTag(99));
}

TEST_F(NodeTest, AddingANodeThatHasAParentIsRefused) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The refused call leaves the child with its first parent instead of moving it. The null child
    // after it is ignored as well, so b stays empty.
    b->addChild(child);
    b->addChild(nullptr);
    EXPECT_EQ(a, child->getParent());
    EXPECT_EQ(0u, b->getChildrenCount());
    EXPECT_TRUE(log.hasError("already has a parent"));
}

TEST_F(NodeTest, TransformsMapBetweenNodeAndWorldSpace) {
    struct Case {
        const char* what;
        Vec2 position, anchor;
        engine::Size size;
        float scaleX, scaleY, rotation;
        Vec2 local, world;
    };
    // A point is taken relative to the anchor, scaled, rotated, then moved to the position. In the
    // scaled case (20, 20) minus the anchor (10, 10) is (10, 10), times (2, 3) is (20, 30), plus
    // (100, 100) is (120, 130). In the last case (5, 5) from the anchor turns into (-5, -5),
    // giving (45, 45).
    const Case cases[] = {
        {"plain offset", {100, 50}, {0, 0}, {10, 10}, 1, 1, 0, {1, 2}, {101, 52}},
        {"anchor centre", {100, 50}, {0.5f, 0.5f}, {20, 10}, 1, 1, 0, {0, 0}, {90, 45}},
        {"scaled about the anchor", {100, 100}, {0.5f, 0.5f}, {20, 20}, 2, 3, 0, {20, 20}, {120, 130}},
        {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {1, 0}, {0, -1}},
        {"rotated about the anchor", {50, 50}, {0.5f, 0.5f}, {10, 10}, 1, 1, 180, {10, 10}, {45, 45}},
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setContentSize(c.size);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectNear(c.world, node->convertToWorldSpace(c.local), c.what);
        // The way back must undo the way there, so each case also checks the inverse transform.
        expectNear(c.local, node->convertToNodeSpace(c.world), c.what);
    }
}

TEST_F(NodeTest, NestedTransformsAndAnchorRelativeConversions) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({10, 10});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child);
    // The AR conversions take the anchor as their origin. The child's anchor sits at (10, 10) in
    // the parent, which doubles to (20, 20) and moves by (100, 200).
    expectNear({120, 220}, child->convertToWorldSpaceAR({0, 0}), "anchor of the child in the world");
    expectNear({0, 0}, child->convertToNodeSpaceAR({120, 220}), "back to anchor space");
    engine::Rect box = child->getWorldBoundingBox();
    // The parent's scale makes the 10 wide child 20 wide in the world; centred on x 120, it starts
    // at 110.
    EXPECT_FLOAT_EQ(110, box.getMinX());
    EXPECT_FLOAT_EQ(20, box.size.width);
}

TEST_F(NodeTest, LayersPlaceTheirLowerLeftCornerButScaleAboutTheirCentre) {
    auto* layer = engine::Layer::create();
    EXPECT_EQ(engine::Size(720, 1280), layer->getContentSize());
    layer->setPosition(10, 20);
    expectNear({10, 20}, layer->convertToWorldSpace({0, 0}), "lower-left corner");
    layer->setScale(0.5f);
    // The centre of the 720 x 1280 layer is (360, 640), and with the position (10, 20) it lies at
    // (370, 660) at any scale. At half scale the corner is 180 and 320 away from it, which gives
    // (190, 340).
    expectNear({370, 660}, layer->convertToWorldSpace({360, 640}), "the centre stays put");
    expectNear({190, 340}, layer->convertToWorldSpace({0, 0}), "corners move in");
}

TEST_F(NodeTest, BoundingBoxOfARotatedNodeIsAxisAligned) {
    Node* node = Node::create();
    node->setContentSize({20, 10});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setRotation(90);
    // A quarter turn swaps the sides, so the 20 x 10 node covers 10 x 20 around (100, 100) and its
    // lower-left corner is (95, 90).
    engine::Rect box = node->getBoundingBox();
    EXPECT_NEAR(95, box.getMinX(), 1e-3);
    EXPECT_NEAR(90, box.getMinY(), 1e-3);
    EXPECT_NEAR(10, box.size.width, 1e-3);
    EXPECT_NEAR(20, box.size.height, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeUnlessTheParentStopsThem) {
    Node* root = Node::create();
    root->setOpacity(128);
    root->setColor({255, 0, 128});
    Node* child = Node::create();
    child->setOpacity(128);
    root->addChild(child);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.25, cut to 64. The
    // child's own colour was left alone, so it shows the parent's unchanged.
    EXPECT_EQ(64, child->getDisplayedOpacity());
    EXPECT_EQ((engine::Color3B{255, 0, 128}), child->getDisplayedColor());

    // Switching the cascade off takes effect on existing children at once, without another call on
    // the child.
    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(128, child->getDisplayedOpacity());

    auto* dim = engine::LayerColor::create({0, 0, 0, 100});
    Node* dialog = Node::create();
    dim->addChild(dialog);
    EXPECT_EQ(255, dialog->getDisplayedOpacity()) << "a dimming layer does not fade what it holds";
    EXPECT_EQ(engine::Color3B::white(), dialog->getDisplayedColor());
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    Probe::Counters counters;
    engine::Layer* layer = enginetest::runLayerScene(driver);
    Node* holder = Node::create();
    Probe* probe = Probe::create(counters);
    // The holder is not in a running scene yet, so its child does not enter. Adding the holder to
    // the running layer later enters the whole subtree.
    holder->addChild(probe);
    EXPECT_FALSE(probe->isRunning());
    layer->addChild(holder);
    EXPECT_TRUE(probe->isRunning());
    EXPECT_EQ(1, counters.entered);

    holder->removeFromParent();
    EXPECT_FALSE(probe->isRunning());
    EXPECT_EQ(1, counters.exited);
    // The step lets the references held for this frame run out; the destruction is counted after
    // it.
    driver.step();
    EXPECT_EQ(1, counters.destroyed) << "nothing retained the removed subtree";
}

TEST_F(NodeTest, RemovalWithCleanUpStopsActionsSchedulesAndListeners) {
    engine::Layer* layer = enginetest::runLayerScene(driver);
    Node* node = Node::create();
    layer->addChild(node);
    int ticks = 0;
    // An interval of 0 ticks once per frame, so the single step below gives exactly one tick.
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    auto* listener = engine::EventListenerCustom::create("ping", [](engine::EventCustom*) {});
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    driver.step();
    ASSERT_EQ(1, ticks);

    // The removal gives up the parent's hold on the node, so this reference keeps it alive for the
    // checks below. The release at the end balances it.
    node->retain();
    node->removeFromParent();
    EXPECT_EQ(0u, node->getNumberOfRunningActions());
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_FALSE(driver.director().getEventDispatcher().hasListenersFor(node));
    // Back under a running layer the node would tick again if its schedule had merely been paused.
    layer->addChild(node);
    driver.step(3);
    EXPECT_EQ(1, ticks) << "cleaned-up schedules never come back";
    node->release();
}

TEST_F(NodeTest, RemovalWithoutCleanUpOnlyPauses) {
    engine::Layer* layer = enginetest::runLayerScene(driver);
    Node* node = Node::create();
    layer->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0, "tick");
    // 60 units in one second are 1 unit per frame, so the x position counts the frames in which
    // the action ran.
    node->runAction(engine::MoveBy::create(1, {60, 0}));
    driver.step();
    node->retain();
    node->removeFromParentAndCleanup(false);
    // Ten frames away from the scene add neither a tick nor a move. After the node returns, both
    // go on from where they stopped, to 2.
    driver.step(10);
    EXPECT_EQ(1, ticks);
    EXPECT_NEAR(1, node->getPositionX(), 1e-3);
    layer->addChild(node);
    driver.step();
    EXPECT_EQ(2, ticks);
    EXPECT_NEAR(2, node->getPositionX(), 1e-3);
    node->release();
}

TEST_F(NodeTest, DestroyingANodeRemovesItsListenersAndTimers) {
    auto& dispatcher = driver.director().getEventDispatcher();
    auto& scheduler = driver.director().getScheduler();
    engine::Layer* layer = enginetest::runLayerScene(driver);
    Node* node = Node::create();
    layer->addChild(node);
    int ticks = 0;
    dispatcher.addEventListenerWithSceneGraphPriority(engine::EventListenerKeyboard::create(), node);
    node->schedule([&ticks](float) { ++ticks; }, 1, "timer");
    EXPECT_EQ(1u, dispatcher.getListenerCount());
    // 1.5 seconds pass the one second interval once and end well before the second call.
    driver.advance(1.5);
    ASSERT_EQ(1, ticks) << "the timer runs while the node does";

    // Detached without clean-up, its timer and listener stay registered until it is destroyed.
    node->retain();
    node->removeFromParentAndCleanup(false);
    // Serves only as a key for asking the scheduler; after the release it points to a destroyed
    // node and must not be dereferenced.
    const void* address = node;
    ASSERT_TRUE(scheduler.isScheduled("timer", address));
    // Gives up the last reference, and the destructor has to remove both registrations: the timer
    // would otherwise fire during the five seconds below and act for a node that is gone.
    node->release();
    EXPECT_FALSE(scheduler.isScheduled("timer", address));
    EXPECT_EQ(0u, dispatcher.getListenerCount());
    driver.advance(5);
    EXPECT_EQ(1, ticks) << "no call past the interval once the node is gone";
}

TEST_F(NodeTest, DescriptionNamesTheKindNameAndTag) {
    Node* node = named("hairball_area");
    node->setTag(12);
    std::string text = node->getDescription();
    // Looks for the parts and not the whole text, so the layout of the description may change
    // without breaking the test.
    EXPECT_NE(std::string::npos, text.find("<Node")) << text;
    EXPECT_NE(std::string::npos, text.find("hairball_area")) << text;
    EXPECT_NE(std::string::npos, text.find("12")) << text;
}

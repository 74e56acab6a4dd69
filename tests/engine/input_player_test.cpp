// The input player: which node "tap the node NAME" hits, how time moves with frames and with
// being away, and a gate that stops the play.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/director/Application.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/headless/InputPlayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "testsupport/TestWorld.h"

namespace {

using engine::Node;
using engine::headless::InputPlayer;

// Runs a scene and records where each touch begins. The listener is registered by priority and not
// on a node, so tests can see where a tap lands without giving their boxes handlers.
class InputPlayerTest : public ::testing::Test {
protected:
    InputPlayerTest() {
        scene = engine::Scene::create();
        driver.runScene(scene);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            began.push_back(t->getLocation());
            return true;
        };
        driver.director().getEventDispatcher().addEventListenerWithFixedPriority(touches, -1);
    }

    // A named box of 100 x 100 at (x, y) under parent.
    static Node* box(Node* parent, const char* name, float x, float y, int z = 0) {
        // A layer is used because it places its lower-left corner at its position, so a box at
        // (200, 0) spans 200 to 300 across and has its centre at (250, 50).
        Node* node = engine::Layer::create();
        node->setName(name);
        node->setContentSize(engine::Size(100, 100));
        node->setPosition(x, y);
        parent->addChild(node, z);
        return node;
    }

    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    InputPlayer& player = driver.player();
    engine::Scene* scene = nullptr;
    std::vector<engine::Vec2> began;
};

TEST_F(InputPlayerTest, TapNodeHitsTheTopmostShownNodeOfThatName) {
    Node* under = box(scene, "target", 0, 0);              // covered by the later sibling
    Node* over = box(scene, "target", 200, 0);             // drawn after `under`
    Node* hidden = box(scene, "target", 400, 0);           // drawn last, but hidden
    hidden->setVisible(false);
    // Created under another name and then renamed, so that a parent and its two children all
    // answer to "nested".
    Node* parent = box(scene, "parent", 0, 400);
    parent->setName("nested");
    Node* child = box(parent, "nested", 10, 10);           // drawn over its parent
    Node* below = box(parent, "nested", 20, 20, -1);       // drawn under its parent
    Node* clipper = box(scene, "clipper", 0, 800);
    clipper->setClippingEnabled(true);
    // The box spans 300 to 400 across while the clipper is 100 wide, so no part of it shows as
    // long as clipping is on.
    Node* clippedAway = box(clipper, "clipped", 300, 0);   // its centre lies outside the clipper
    Node* clippedIn = box(clipper, "clipped", 0, 0, -1);

    // The boxes at x 0 and 200 do not overlap, so "top" is decided by drawing order alone. The
    // hidden box comes last in that order and is passed over.
    EXPECT_EQ(engine::findTopShownNode(scene, "target"), over);
    over->setVisible(false);
    EXPECT_EQ(engine::findTopShownNode(scene, "target"), under) << "found once the one over it is hidden";
    // Shown again for the tap at the end of the test, which expects to hit this box.
    over->setVisible(true);
    EXPECT_EQ(engine::findTopShownNode(scene, "nested"), child);
    child->setVisible(false);
    EXPECT_EQ(engine::findTopShownNode(scene, "nested"), parent) << "the parent is drawn over its z -1 child";
    parent->setName("other");
    EXPECT_EQ(engine::findTopShownNode(scene, "nested"), below);
    EXPECT_EQ(engine::findTopShownNode(scene, "clipped"), clippedIn) << "the later one is cut away";
    clipper->setClippingEnabled(false);
    EXPECT_EQ(engine::findTopShownNode(scene, "clipped"), clippedAway) << "unclipped, the later one is on top";
    clipper->setClippingEnabled(true);
    scene->setName("scene");
    EXPECT_EQ(engine::findTopShownNode(scene, "scene"), nullptr) << "the root is not a candidate";

    ASSERT_EQ(player.tapNode("target"), InputPlayer::TapNodeResult::Tapped);
    ASSERT_EQ(began.size(), 1u);
    // The tap goes to the centre of the box: 200 + 50 across and 0 + 50 up.
    EXPECT_FLOAT_EQ(began[0].x, 250);
    EXPECT_FLOAT_EQ(began[0].y, 50);
    EXPECT_EQ(player.tapNode("nothing"), InputPlayer::TapNodeResult::NotShown);
    EXPECT_EQ(began.size(), 1u) << "no touch for a node that is not shown";
}

// Records each lifecycle call together with the clock at that moment, so one comparison checks
// both the order and the times.
class LifecycleProbe : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background@" + now()); }
    void applicationWillEnterForeground() override { calls.push_back("foreground@" + now()); }
    // Subtracting a fixed start keeps the numbers short, and rounding to whole seconds lets them
    // be compared as text.
    static std::string now() { return std::to_string(std::lround(engine::clockNow() - 1'700'000'000.0)); }
    std::vector<std::string> calls;
};

TEST_F(InputPlayerTest, TimeMovesWithTheFramesAndWithBeingAway) {
    const double start = engine::clockNow();
    const auto frames = [this] { return driver.director().getTotalFrames(); };
    const auto frames0 = frames();
    ASSERT_TRUE(player.advance(1.0));
    EXPECT_EQ(frames() - frames0, 60u);
    EXPECT_NEAR(engine::clockNow() - start, 1.0, 1e-6);  // the clock reads seconds since the epoch

    // Frames last 1/60 second, so 0.02 seconds are 1.2 frames. runFrames rounds that to 1, while
    // advance covers the exact time with one whole frame and a second one for the remaining 0.0033
    // seconds.
    ASSERT_TRUE(player.runFrames(0.02));
    EXPECT_EQ(frames() - frames0, 61u) << "the nearest whole number of frames";
    ASSERT_TRUE(player.advance(0.02));
    EXPECT_EQ(frames() - frames0, 63u) << "a whole frame and a short one";

    world.clock().advance(100);  // moved by someone else: the new start
    const double moved = engine::clockNow();
    // Six frames take 6/60 = 0.1 seconds, counted from the moved clock. A player that kept its own
    // idea of the time would undo the jump of 100 seconds here.
    ASSERT_TRUE(player.step(6));
    EXPECT_NEAR(engine::clockNow() - moved, 0.1, 1e-6);  // the clock reads seconds since the epoch

    LifecycleProbe app;
    driver.director().setApplication(&app);
    const std::string leftAt = LifecycleProbe::now();
    player.away(3600);
    // The clock jumps between the two calls: the first sees the time of leaving, the second 3600
    // seconds more.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background@" + leftAt,
                                                    "foreground@" + std::to_string(std::stol(leftAt) + 3600)}));
    // The application is a local object, so the director has to let go of it before it is
    // destroyed. The check above is an EXPECT so that a failure cannot skip this line.
    driver.director().setApplication(nullptr);
}

TEST_F(InputPlayerTest, AClosedGateStopsThePlay) {
    int asked = 0;
    // The gate is asked before each frame: it says yes at 1 and 2 and no at 3, so two of the five
    // frames run.
    player.setFrameGate([&asked] { return ++asked < 3; });
    const auto frames0 = driver.director().getTotalFrames();
    EXPECT_FALSE(player.step(5));
    EXPECT_TRUE(player.stopped());
    EXPECT_EQ(driver.director().getTotalFrames() - frames0, 2u);
    // Being stopped is lasting: a later tap fails at once, without running a frame or asking the
    // gate.
    EXPECT_FALSE(player.tap({10, 10}));
    EXPECT_EQ(driver.director().getTotalFrames() - frames0, 2u) << "no frame once stopped";
    EXPECT_EQ(asked, 3) << "the gate is not asked again";
}

}  // namespace

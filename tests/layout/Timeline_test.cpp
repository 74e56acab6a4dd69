/*
 * Checks how a Timeline plays. play picks a named animation and applies its start frame,
 * driver.step then moves it on by whole frames, and on the way it changes the nodes, reports frame
 * events and calls the end handler. The fixture loads cs/test/anim.csb and records both kinds of
 * call as text. The numbers follow from that file: "in" covers frames 0 to 30, "loop" 40 to 50,
 * and "flash" is the single frame 60.
 */
#include "engine/layout/Timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/LogCapture.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "testsupport/DriverFixture.h"

namespace engine::layout {
namespace {

// GoogleTest makes a new object for each test, so the layout, its play state and both lists start
// afresh.
class TimelineTest : public testsupport::DriverFixture {
protected:
    void SetUp() override {
        loaded = loadLayout("cs/test/anim.csb");
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use the
        // pointers without checking them.
        ASSERT_TRUE(loaded);
        ASSERT_NE(loaded.timeline, nullptr);
        scene->addChild(loaded.node);
        timeline = loaded.timeline;
        mover = loaded.node->getChildByName("//mover");
        blinker = loaded.node->getChildByName<Sprite>("blinker");
        ASSERT_NE(mover, nullptr);
        ASSERT_NE(blinker, nullptr);
        // The frame is read while the handler runs, so an entry such as "half@15:mover" proves
        // when the event came as well as which node it belongs to.
        timeline->setFrameEventHandler([this](const std::string& name, Node* node) {
            events.push_back(name + "@" + std::to_string(timeline->getCurrentFrame()) + ":" +
                             node->getName());
        });
        timeline->setAnimationEndHandler([this](const std::string& name) { ends.push_back(name); });
    }

    LoadedLayout loaded;
    // This and the two pointers below are borrowed from the layout and must not be used once it
    // has been destroyed.
    Timeline* timeline = nullptr;
    Node* mover = nullptr;
    Sprite* blinker = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> ends;
};

TEST_F(TimelineTest, PlayingOnceMovesThroughTheKeysAndEndsOnce) {
    ASSERT_TRUE(timeline->play("in", false));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    EXPECT_EQ(mover->getOpacity(), 0) << "the start frame applies at once";
    EXPECT_FALSE(blinker->isVisible());

    driver.step(15);
    EXPECT_EQ(timeline->getCurrentFrame(), 15);
    // Frame 15 is halfway through 30, so the mover has covered half of the way to (300, -60).
    EXPECT_EQ(mover->getPosition(), Vec2(150, -30));
    EXPECT_EQ(mover->getOpacity(), 191) << "quadOut: 255 * 0.75";
    EXPECT_EQ(events, (std::vector<std::string>{"half@15:mover"}));

    driver.step(5);
    EXPECT_TRUE(blinker->isVisible()) << "visibility steps at its key";

    driver.step(10);
    EXPECT_EQ(mover->getPosition(), Vec2(300, -60));
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(ends, (std::vector<std::string>{"in"}));
    EXPECT_EQ(events.back(), "arrived@30:mover") << "end-frame events come before the end";

    driver.step(60);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(timeline->getCurrentFrame(), 30) << "stays on the last frame";
}

TEST_F(TimelineTest, LoopingCallsTheEndHandlerAtEveryTurn) {
    ASSERT_TRUE(timeline->play("loop", true));
    // The event on the start frame is sent by play itself, before any step.
    EXPECT_EQ(events, (std::vector<std::string>{"loop_start@40:mover"}));
    driver.step(5);
    EXPECT_EQ(mover->getScaleX(), 2.0f);
    EXPECT_EQ(mover->getScaleY(), 3.0f);

    driver.step(5);
    EXPECT_EQ(ends.size(), 1u) << "one turn is end - start = 10 frames";
    EXPECT_EQ(timeline->getCurrentFrame(), 40) << "the same moment starts the next turn";
    EXPECT_EQ(events.back(), "loop_start@40:mover");

    driver.step(30);
    EXPECT_EQ(ends.size(), 4u);
    // One event from play and one from each of the four restarts make five.
    EXPECT_EQ(events.size(), 5u);
    EXPECT_TRUE(timeline->isPlaying());

    driver.advance(1.0);  // a long stretch of time still counts every turn
    // One second is 60 frames, or six turns of 10, which takes the count from 4 to 10.
    EXPECT_EQ(ends.size(), 10u);
}

TEST_F(TimelineTest, AZeroLengthAnimationEndsOnTheNextFrame) {
    // Start and end are the same frame, so a looping turn takes no time. It must still end just
    // once for each step, or the loop would never leave the first one.
    ASSERT_TRUE(timeline->play("flash", true));
    driver.step(3);
    EXPECT_EQ(ends.size(), 3u);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
}

TEST_F(TimelineTest, HandlersMayPlayStopOrDestroy) {
    // The end handler chains the next animation, as the cat does.
    timeline->setAnimationEndHandler([this](const std::string& name) {
        ends.push_back(name);
        // Starting an animation from inside the end handler must win over the end that is being
        // handled: within the same step, "in" is over and "loop" stands at its first frame, 40.
        if (name == "in") timeline->play("loop", true);
    });
    timeline->play("in", false);
    driver.step(30);
    EXPECT_EQ(ends, (std::vector<std::string>{"in"}));
    EXPECT_EQ(timeline->getCurrentAnimationName(), "loop");
    EXPECT_EQ(timeline->getCurrentFrame(), 40);
    EXPECT_TRUE(timeline->isLooping());
    driver.step(10);
    EXPECT_EQ(ends.back(), "loop");

    // A frame event that stops the timeline stops it there.
    timeline->setFrameEventHandler([this](const std::string& name, Node*) {
        if (name == "half") timeline->stop();
    });
    timeline->play("in", false);
    driver.step(20);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 15);

    // An end handler that removes the whole layout (and with it the timeline).
    timeline->setAnimationEndHandler([this](const std::string&) {
        loaded.node->removeFromParent();
    });
    timeline->play("loop", true);
    // The turn ends on the tenth step, and the two steps after it run without the layout. The
    // borrowed pointers are not touched from there on.
    driver.step(12);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TimelineTest, ImageKeysChangeTheSpriteImage) {
    timeline->play("loop", false);
    EXPECT_EQ(blinker->getImageName(), "image/test/icon.png");
    // The key lies at frame 45, five after the start at 40. The content size follows the new
    // image.
    driver.step(5);
    EXPECT_EQ(blinker->getImageName(), "image/test/icon_b.png");
    EXPECT_EQ(blinker->getContentSize(), Size(60, 60));
}

TEST_F(TimelineTest, RunsOnlyWhileTheLayoutRuns) {
    timeline->play("in", false);
    driver.director().pause();
    driver.step(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 0) << "paused director";
    driver.director().resume();

    // Without this reference, removing the node could destroy it and the timeline. Removal without
    // clean-up keeps the animation playing but at a standstill, so it goes on once the node is
    // back.
    RefPtr<Node> keep(loaded.node);
    loaded.node->removeFromParentAndCleanup(false);
    driver.step(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 0) << "not in the running scene";
    scene->addChild(loaded.node);
    driver.step(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);

    loaded.node->removeFromParent();  // with clean-up
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, PlayingBeforeTheLayoutIsShownStartsWhenItIs) {
    LoadedLayout fresh = loadLayout("cs/test/anim.csb");
    ASSERT_TRUE(fresh);
    RefPtr<Node> keep(fresh.node);  // outlives the frames before it is added
    // The start frame is applied even outside a scene. The five steps that pass before addChild
    // are not made up for later.
    ASSERT_TRUE(fresh.timeline->play("in", false));
    EXPECT_EQ(fresh.node->getChildByName("//mover")->getOpacity(), 0);
    driver.step(5);
    EXPECT_EQ(fresh.timeline->getCurrentFrame(), 0);
    scene->addChild(fresh.node);
    driver.step(5);
    EXPECT_EQ(fresh.timeline->getCurrentFrame(), 5);
}

TEST_F(TimelineTest, UnknownAnimationsChangeNothing) {
    timeline->play("in", false);
    driver.step(5);
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    EXPECT_FALSE(timeline->play("missing", true));
    EXPECT_TRUE(log.hasError("missing"));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentAnimationName(), "in");
    // The whole timeline is 60 frames long, while an animation's length is end minus start. An
    // unknown name gives -1 because 0 is a real length, that of "flash".
    EXPECT_EQ(timeline->getDuration(), 60);
    EXPECT_EQ(timeline->getAnimationDuration("in"), 30);
    EXPECT_EQ(timeline->getAnimationDuration("missing"), -1);
}

}  // namespace
}  // namespace engine::layout

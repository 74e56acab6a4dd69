/*
 * Drives the director through a headless driver and checks what an application sees of it: the
 * mapping from frame pixels to design points, the filtering of touches, scene replacement,
 * lifecycle calls, the clock and the phases of a frame. Director and driver cases build a
 * TestWorld, take its driver, start a scene where one is needed and then feed input and step
 * frames by hand, so timing is fully under the test's control. Small probe scenes, layers and an
 * application write text into vectors. Comparing a whole vector checks the order of calls and also
 * that nothing extra happened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/director/Application.h"
#include "engine/director/DesignResolution.h"
#include "engine/director/FrameProbe.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using namespace engine;

namespace {

// Turns a scene's life into log lines. A replacement is judged by where exit, destruction and the
// next enter fall relative to each other, so the destructor logs as well as the two stage
// callbacks.
class SceneProbe : public Scene {
public:
    static SceneProbe* create(std::vector<std::string>& log, const std::string& name) {
        auto* scene = new SceneProbe(log, name);
        // The scene comes back autoreleased: unless something such as the director keeps it, it
        // dies when the pool is drained. ReplacingTwiceBeforeAFrameShowsTheLatest relies on this
        // for the scene that is passed over.
        return autoreleaseIf(scene, scene->init());
    }
    ~SceneProbe() override { log_.push_back(name_ + ":destroyed"); }
    void onEnter() override {
        // The base call comes first, so the log line appears once the base class has finished its
        // own enter work; onExit keeps the same order.
        Scene::onEnter();
        log_.push_back(name_ + ":enter");
    }
    void onExit() override {
        Scene::onExit();
        log_.push_back(name_ + ":exit");
    }

private:
    SceneProbe(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // A reference, written to even by the destructor, so the vector must live longer than the last
    // reference to the scene.
    std::vector<std::string>& log_;
    std::string name_;
};

// Replaces the running scene from its own per-frame update, as the logo scene does.
class HandOverLayer : public Layer {
public:
    static HandOverLayer* create(std::vector<std::string>& log) {
        auto* layer = new HandOverLayer(log);
        return autoreleaseIf(layer, layer->init());
    }
    void update(float) override {
        ++frames;
        // Testing for equality makes the request once, even if the layer were updated again. The
        // new scene shares the log, so both scenes' lines land in one ordered list.
        if (frames == 2) Director::getInstance()->replaceScene(SceneProbe::create(log_, "next"));
    }
    int frames = 0;

private:
    explicit HandOverLayer(std::vector<std::string>& log) : log_(log) {}
    std::vector<std::string>& log_;
};

// Records the application callbacks in arrival order. The launch callback also has to start a
// scene, because the lifecycle test requires a running scene straight after launch.
class RecordingApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void applicationScreenSizeChanged(int w, int h) override {
        calls.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(DesignResolutionTest, ShowAllFitsTheWholeDesignAreaWithBars) {
    struct Case {
        Size frame;
        Size design;
        float scale;
        Vec2 offset;
    };
    // The design size follows the frame's orientation: 720x1280 for portrait and 1280x720 for
    // landscape. In the last row the ratios are 1.875 and 1.5, so the picture is 1920 wide and
    // (2400 - 1920) / 2 = 240 is left at each side.
    const Case cases[] = {
        {{720, 1280}, {720, 1280}, 1.0f, {0, 0}},
        {{1080, 1920}, {720, 1280}, 1.5f, {0, 0}},
        {{1000, 1000}, {720, 1280}, 0.78125f, {218.75f, 0}},    // square counts as portrait
        {{900, 1280}, {720, 1280}, 1.0f, {90, 0}},              // pillar-box
        {{720, 1600}, {720, 1280}, 1.0f, {0, 160}},             // letter-box
        {{1920, 1080}, {1280, 720}, 1.5f, {0, 0}},
        {{2400, 1080}, {1280, 720}, 1.5f, {240, 0}},
    };
    for (const Case& c : cases) {
        Size design = designSizeForFrame(c.frame);
        EXPECT_EQ(c.design, design) << c.frame.width << "x" << c.frame.height;
        DesignResolution r = DesignResolution::showAll(design, c.frame);
        EXPECT_FLOAT_EQ(c.scale, r.scale) << c.frame.width << "x" << c.frame.height;
        EXPECT_FLOAT_EQ(c.offset.x, r.viewportOffset.x);
        EXPECT_FLOAT_EQ(c.offset.y, r.viewportOffset.y);
        // Going to the frame and back must give the same point, which ties the two conversions to
        // one scale, offset and y direction. The tolerance allows for float rounding in the
        // multiplication and division.
        Vec2 p = r.frameToDesign(r.designToFrame({100, 200}));
        EXPECT_NEAR(100, p.x, 1e-3);
        EXPECT_NEAR(200, p.y, 1e-3);
    }
}

TEST(DirectorTest, FramePixelInputBecomesDesignPointsFromTheBottomLeft) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions(1080, 1600)));  // scale 1.25, bars of 90 px at the sides
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    // The visible size is in design points and stays 720x1280, although the frame has a different
    // shape; only getFrameSize reports pixels.
    EXPECT_EQ(Size(720, 1280), driver.director().getVisibleSize());
    EXPECT_EQ(Size(1080, 1600), driver.director().getFrameSize());
    std::vector<Vec2> points;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        points.push_back(touch->getLocation());
        // Leaving the touch unclaimed is enough here, since only the start locations are checked.
        return false;
    };
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    // Entries are id, x and y in frame pixels, with y counted downwards. Touch 0 becomes ((90 -
    // 90) / 1.25, (1600 - 1600) / 1.25) = (0, 0), and touch 1 becomes ((990 - 90) / 1.25, (1600 -
    // 0) / 1.25) = (720, 1280). These are opposite corners of the design area, so a missed offset
    // or flip shows up.
    driver.director().handleTouchesBegan({{0, 90, 1600}, {1, 990, 0}});
    ASSERT_EQ(2u, points.size());
    EXPECT_EQ(Vec2(0, 0), points[0]);
    EXPECT_EQ(Vec2(720, 1280), points[1]);
}

// The director keeps a record of active touches and checks incoming events against it. Of the six
// events sent, three are dropped and one second touch-down is split into an end and a begin, which
// gives the four expected lines.
TEST(DirectorTest, InputIsCleanedBeforeListenersSeeIt) {
    std::vector<std::string> log;
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    auto* listener = EventListenerTouchAllAtOnce::create();
    auto record = [&](const char* what) {
        // The label is captured by value because the returned lambda outlives this call's
        // parameter; the log belongs to the test body and can be captured by reference.
        return [&log, what](const std::vector<Touch*>& touches, Event*) {
            for (Touch* t : touches) {
                log.push_back(what + std::to_string(t->getId()) + " at " + std::to_string(int(t->getLocation().x)));
            }
        };
    };
    listener->onTouchesBegan = record("began");
    listener->onTouchesMoved = record("moved");
    listener->onTouchesEnded = record("ended");
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    driver.touchMove({1, 1}, 5);  // never began
    driver.touchUp({1, 1}, 5);
    driver.touchDown({10, 10}, 0);
    driver.touchMove({20, 20}, 0);
    driver.touchMove({20, 20}, 0);  // goes nowhere
    driver.touchDown({30, 30}, 0);  // the old touch 0 was lost: it ends first, where it was last seen
    EXPECT_EQ((std::vector<std::string>{"began0 at 10", "moved0 at 20", "ended0 at 20", "began0 at 30"}), log);
    // The second touch 0 is still down, and id 5 must not have been added by its stray move and
    // release.
    EXPECT_EQ(1u, driver.director().getActiveTouchCount());
}

TEST(DirectorTest, GoingToTheBackgroundCancelsTouchesThatAreDown) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    std::vector<std::string> log;
    auto* listener = EventListenerTouchOneByOne::create();
    // Claiming the touch is what entitles this listener to the later end or cancel; without it the
    // log would stay empty whatever the director did.
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [&](Touch*, Event*) { log.push_back("ended"); };
    listener->onTouchCancelled = [&](Touch* t, Event*) {
        log.push_back("cancelled at " + std::to_string(static_cast<int>(t->getLocation().x)));
    };
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
    driver.touchDown({100, 100});
    driver.touchMove({150, 100});
    // The cancel must carry the last moved position, 150, not the 100 where the finger went down.
    driver.enterBackground();
    driver.touchUp({150, 100});  // the lost finger's end arrives late: dropped
    EXPECT_EQ((std::vector<std::string>{"cancelled at 150"}), log);
    EXPECT_EQ(0u, driver.director().getActiveTouchCount());
}

// The replacement is requested while the old scene's own layer is on the call stack. Destroying
// the scene at once would pull that layer away from under its update, so the switch has to wait
// until the update has returned.
TEST(DirectorTest, ReplacingTheSceneFromItsOwnUpdateExitsAndReleasesTheOldOne) {
    std::vector<std::string> log;  // outlives the driver: scenes log their destruction
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    auto* first = SceneProbe::create(log, "first");
    auto* layer = HandOverLayer::create(log);
    layer->scheduleUpdate();
    first->addChild(layer);
    driver.runScene(first);
    EXPECT_EQ((std::vector<std::string>{"first:enter"}), log);
    driver.step();  // the update asks for the replacement
    // The old scene exits and is destroyed before the new one enters, so the two are not on stage
    // together. The destruction also shows that neither the director nor the pool still holds the
    // old scene.
    EXPECT_EQ((std::vector<std::string>{"first:enter", "first:exit", "first:destroyed", "next:enter"}), log);
    // Further frames must add nothing: the old layer went with its scene, and the new scene
    // replaces nothing.
    driver.step(3);
    EXPECT_EQ(4u, log.size());
}

TEST(DirectorTest, ReplacingTwiceBeforeAFrameShowsTheLatest) {
    std::vector<std::string> log;  // outlives the driver: scenes log their destruction
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    driver.runScene(SceneProbe::create(log, "a"));
    // A replacement is only noted here and carried out by the next frame, so the following call
    // can overwrite it. Scene b therefore logs neither enter nor exit.
    driver.director().replaceScene(SceneProbe::create(log, "b"));
    driver.director().replaceScene(SceneProbe::create(log, "c"));
    driver.step();
    EXPECT_EQ((std::vector<std::string>{"a:enter", "a:exit", "a:destroyed", "c:enter", "b:destroyed"}), log)
        << "b was never shown and goes with the frame's autorelease pool";
}

TEST(DirectorTest, StoppedLoopDrawsNothingAndEndReleasesTheScene) {
    std::vector<std::string> log;  // outlives the driver: scenes log their destruction
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    driver.runScene(SceneProbe::create(log, "s"));
    // Starting the scene may already have presented frames, so later counts are compared with this
    // baseline rather than with zero.
    int frames = driver.backend().framesPresented();
    driver.director().stopAnimation();
    driver.step(3);
    EXPECT_EQ(frames, driver.backend().framesPresented());
    driver.director().startAnimation();
    // One step after the restart presents exactly one frame; the three steps made while stopped
    // are not caught up.
    driver.step();
    EXPECT_EQ(frames + 1, driver.backend().framesPresented());

    driver.director().end();
    // The quit request is visible as soon as end() returns, while the release of the scene is
    // checked after one more step.
    EXPECT_TRUE(driver.backend().quitRequested());
    driver.step();
    EXPECT_EQ(nullptr, driver.director().getRunningScene());
    EXPECT_EQ("s:destroyed", log.back());
}

TEST(DirectorTest, LifecycleAndSizeChangesReachTheApplication) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    RecordingApp app;
    ASSERT_TRUE(driver.launch(app));
    ASSERT_NE(nullptr, driver.director().getRunningScene());
    driver.enterBackground();
    driver.enterForeground();
    // The expected 360 is (1440 - 720) / 2 at scale 1, so the 720x1280 design size is kept across
    // the resize. Choosing the design size again for this wide frame would give 1280x720 at scale
    // 1.125, with no bar at the sides.
    driver.resizeFrame(1440, 1280);
    EXPECT_EQ((std::vector<std::string>{"launch", "background", "foreground", "size 1440x1280"}), app.calls);
    EXPECT_FLOAT_EQ(360, driver.director().getDesignResolution().viewportOffset.x);
}

TEST(DirectorTest, ViewCaptureAndURLGoThroughTheBackend) {
    // The frame is 90x160 while the design stays larger, so the capture's dimensions show that
    // pixels of the frame are saved, not design points.
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions(90, 160)));
    headless::Driver& driver = world.driver();
    EXPECT_FALSE(driver.director().hasView());
    driver.director().createView("app-korvex0002");
    EXPECT_TRUE(driver.director().hasView());
    EXPECT_EQ("app-korvex0002", driver.director().getViewName());

    enginetest::runLayerScene(driver);
    ASSERT_TRUE(driver.director().captureScreen("shot.png"));
    ASSERT_EQ(1u, driver.backend().captures().size());
    const std::string path = driver.backend().captures()[0];
    // The bare file name is placed under the writable path, and the backend reports the full path.
    EXPECT_EQ(driver.director().getFileUtils().getWritablePath() + "shot.png", path);
    TextureInfo reread = driver.backend().loadTexture(path);
    EXPECT_EQ(90, reread.width) << "the capture is a PNG of the frame size";
    EXPECT_EQ(160, reread.height);

    EXPECT_TRUE(driver.director().openURL("https://example.com/"));
    EXPECT_EQ((std::vector<std::string>{"https://example.com/"}), driver.backend().openedURLs());
}

TEST(DirectorTest, ClockMovesWithTheFrames) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    // Time comes from the driver's clock, so the test measures exact amounts without waiting.
    // Three steps at 1/30 s make 0.1 s, and advance(1.0) brings the total to 1.1 s.
    double start = clockNow();
    driver.director().setAnimationInterval(1.0 / 30);
    driver.step(3);
    // A double near 1.7e9 has steps of about 2.4e-7, so the difference of two such values cannot
    // be held to a tighter bound than roughly this one.
    EXPECT_NEAR(0.1, clockNow() - start, 1e-6);  // epoch-sized doubles
    driver.advance(1.0);
    EXPECT_NEAR(1.1, clockNow() - start, 1e-6);
    EXPECT_FLOAT_EQ(1.0f / 30, driver.director().getAnimationInterval());
}

TEST(DriverTest, TapNodeFindsShownNodesOnlyAndDragSpreadsItsMoves) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    Node* box = Node::create();
    box->setName("box");
    box->setContentSize({100, 50});
    box->setPosition(200, 300);
    // Only the parent is made invisible; the child's own flag is left alone. The lookup must
    // therefore consider the ancestors before it counts a node as shown.
    Node* hiddenParent = Node::create();
    hiddenParent->setVisible(false);
    Node* hidden = Node::create();
    hidden->setName("hidden");
    hiddenParent->addChild(hidden);
    layer->addChild(box);
    layer->addChild(hiddenParent);

    std::vector<std::string> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    auto at = [](const char* what, Touch* t) {
        return std::string(what) + " " + std::to_string(static_cast<int>(t->getLocation().x)) + "," +
               std::to_string(static_cast<int>(t->getLocation().y));
    };
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(at("began", t));
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(at("moved", t)); };
    listener->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(at("ended", t)); };
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);

    headless::LogCapture& log = world.log();

    log.clear();  // what this test logs from here on
    EXPECT_TRUE(driver.tapNode("box"));
    EXPECT_FALSE(driver.tapNode("hidden"));
    EXPECT_FALSE(driver.tapNode("nowhere"));
    EXPECT_TRUE(log.hasError("nowhere"));
    // The tap lands in the middle of the box: 200 + 100 / 2 = 250 and 300 + 50 / 2 = 325. The two
    // failed lookups sent no touch at all.
    EXPECT_EQ((std::vector<std::string>{"began 250,325", "ended 250,325"}), seen);

    seen.clear();
    const double start = clockNow();
    // Three moves split the way into steps of (100, 200), and the last one lands on the target
    // before the finger is lifted there.
    driver.drag({0, 0}, {300, 600}, 0.5, 3);
    EXPECT_EQ((std::vector<std::string>{"began 0,0", "moved 100,200", "moved 200,400", "moved 300,600",
                                        "ended 300,600"}),
              seen);
    // The moves take the requested 0.5 s, and one further frame of 1/60 s passes during the call.
    EXPECT_NEAR(0.5 + 1.0 / 60, clockNow() - start, 1e-6);
}

namespace {

// Writes down every phase the director reports, with the frames the backend had shown by then.
class PhaseLog : public FrameProbe {
public:
    explicit PhaseLog(const headless::HeadlessBackend& backend) : backend_(backend) {}
    void begin(FramePhase phase) override { entries.push_back(name(phase) + "[" + shown()); }
    void end(FramePhase phase) override { entries.push_back(name(phase) + "]" + shown()); }
    void frameDone() override { entries.push_back("done"); }
    // Hands over the entries and leaves the list empty, so the next comparison covers only what
    // happened since this call.
    std::vector<std::string> take() { return std::exchange(entries, {}); }
    std::vector<std::string> entries;

private:
    static std::string name(FramePhase phase) {
        switch (phase) {
        case FramePhase::Events: return "events";
        case FramePhase::Update: return "update";
        case FramePhase::Draw: return "draw";
        case FramePhase::Present: return "present";
        }
        return "?";
    }
    std::string shown() const { return std::to_string(backend_.framesPresented()); }
    const headless::HeadlessBackend& backend_;
};

// Presses the back key from its own update, once: a call into the director from inside a phase.
class KeyFromUpdateLayer : public Layer {
public:
    static KeyFromUpdateLayer* create() {
        auto* layer = new KeyFromUpdateLayer();
        return autoreleaseIf(layer, layer->init());
    }
    void update(float) override {
        if (pressed) return;
        // Set before the call into the director, so the key is sent once even if handling it led
        // back into this update.
        pressed = true;
        Director::getInstance()->handleKeyPressed(KeyCode::Back);
    }
    bool pressed = false;
};

}  // namespace

TEST(DirectorTest, AProbeHearsEachPhaseOnceAndTheBackendShowsTheFrameOnlyInPresent) {
    testsupport::TestWorld world(testsupport::TestWorld::headless(enginetest::testOptions()));
    headless::Driver& driver = world.driver();
    Layer* layer = enginetest::runLayerScene(driver);
    // The layer joins the scene without being scheduled, so the first step records a plain frame;
    // scheduling comes later, for the nested key.
    auto* keyLayer = KeyFromUpdateLayer::create();
    layer->addChild(keyLayer);
    PhaseLog probe(driver.backend());
    driver.director().setFrameProbe(&probe);
    const std::string n = std::to_string(driver.backend().framesPresented());
    const std::string n1 = std::to_string(driver.backend().framesPresented() + 1);

    driver.step();
    // The update phase is reported twice in a frame, once before drawing and once after
    // presenting, when the count has already gone up by one. Code that sums phase times has to add
    // both parts.
    EXPECT_EQ((std::vector<std::string>{"update[" + n, "update]" + n, "draw[" + n, "draw]" + n, "present[" + n,
                                        "present]" + n1, "update[" + n1, "update]" + n1, "done"}),
              probe.take());

    keyLayer->scheduleUpdate();
    driver.step();
    EXPECT_TRUE(keyLayer->pressed);
    const std::vector<std::string> frame = probe.take();
    EXPECT_EQ(0, std::count_if(frame.begin(), frame.end(), [](const std::string& e) { return e.starts_with("events"); }))
        << "the key pressed inside the update is part of the update";

    // Touches and the lifecycle between frames: one phase each, even the touch the background cancels.
    driver.touchDown({100, 100});
    driver.enterBackground();
    driver.enterForeground();
    const std::string shown = std::to_string(driver.backend().framesPresented());
    // The three pairs belong to the touch, the move to the background and the return. The cancel
    // of the finger still down happens inside the second pair and opens none of its own.
    EXPECT_EQ((std::vector<std::string>{"events[" + shown, "events]" + shown, "events[" + shown, "events]" + shown,
                                        "events[" + shown, "events]" + shown}),
              probe.take());

    driver.director().stopAnimation();
    driver.step(3);
    EXPECT_TRUE(probe.take().empty()) << "frames skipped while stopped are no frames";
    // The director holds a bare pointer to the probe, and the probe, declared after the world, is
    // destroyed first. Taking it off here keeps the director from calling a dead object.
    driver.director().setFrameProbe(nullptr);
}

// The app object's launch, background and foreground sequences, driven through the headless
// engine the way a backend drives them, and the input routing that leads there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/Common.h"
#include "app/AppDelegate.h"
#include "programs/desktop/InputRouter.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"
#include "engine/files/FileUtils.h"
#include "engine/headless/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveDataCodec.h"
#include "platform/GoogleAnalyticsTracker.h"
#include "platform/Host.h"
#include "platform/SNSLauncher.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"
#include "testsupport/StoreFaults.h"

namespace {

// An app that keeps the world's host and starts with an empty scene.
app::AppDelegate makeApp() {
    return app::AppDelegate(nullptr, "/content", [] { return engine::Scene::create(); });
}

class AppDelegateTest : public ::testing::Test {
protected:
    testsupport::TestWorld world_{testsupport::TestWorld::headless()};
    // Bound from world_, so world_ has to stay declared above it: members are initialised in
    // declaration order.
    engine::headless::Driver& driver = world_.driver();


    // Names of the custom events the running scene heard, in order.
    std::vector<std::string> heard_;
    // Call it after the launch, once the driver has a director to listen on. The listeners capture
    // this fixture and append to heard_, so events sent before the call are not in the list.
    void listen(engine::Director& director) {
        for (const char* name : {Common::getEnterBackgroundEventName(), Common::getEnterForegroundEventName()}) {
            director.getEventDispatcher().addCustomEventListener(
                name, [this, name](engine::EventCustom*) { heard_.push_back(name); });
        }
    }
};

TEST_F(AppDelegateTest, LaunchSetsUpTheEngineAndCountsTheFirstStart) {
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(driver.launch(delegate));
    engine::Director& director = driver.director();
    EXPECT_EQ(director.getViewName(), "app-korvex0002");
    EXPECT_EQ(director.getDesignResolutionSize().width, 720);
    EXPECT_EQ(director.getDesignResolutionSize().height, 1280);
    EXPECT_EQ(director.getFileUtils().getSearchPaths(), std::vector<std::string>{"/content/"});
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    ASSERT_NE(director.getRunningScene(), nullptr);

    const auto& store = engine::keyValueStore();
    // The fallback of -1 differs from the expected value, so a key that was never written fails
    // the check instead of passing by default.
    EXPECT_EQ(store.getInteger("appStartCount", -1), 1);
    // The stored time can equal the current one because the test does not advance the clock after
    // the launch.
    EXPECT_EQ(store.getInteger("appPreviousTime", -1), engine::systemSeconds());
    // Here -1 is the expected value itself, so the fallback is 0: the check passes only when the
    // launch really stored -1.
    EXPECT_EQ(store.getInteger("debugLanguageType", 0), -1) << "defaults are given";
    EXPECT_FLOAT_EQ(driver.backend().musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(driver.backend().effectsVolume(), 1.0f);
}

// Each frame size in a world of its own.
// The layouts are portrait: a landscape frame letter-boxes them with bars left and right.
TEST(AppDelegateFrames, EveryFrameShapeLetterBoxesThePortraitDesign) {
    struct Case {
        int width, height;
        float designWidth, designHeight;
    };
    // The design stays 720 x 1280 for a matching, a landscape, a square and an odd-sized frame. An
    // exact fit into 1280 x 720 would be 405 x 720, with bars of 437.5 on the left and right.
    const Case cases[] = {{720, 1280, 720, 1280}, {1280, 720, 720, 1280}, {900, 900, 720, 1280}, {1081, 1080, 720, 1280}};
    for (const auto& c : cases) {
        engine::headless::DriverOptions options;
        options.frameWidth = c.width;
        options.frameHeight = c.height;
        testsupport::TestWorld world(testsupport::TestWorld::headless(options));
        app::AppDelegate delegate = makeApp();
        ASSERT_TRUE(world.driver().launch(delegate));
        const engine::Size design = world.driver().director().getDesignResolutionSize();
        EXPECT_EQ(design.width, c.designWidth) << c.width << "x" << c.height;
        EXPECT_EQ(design.height, c.designHeight) << c.width << "x" << c.height;
        const engine::Rect viewport = world.driver().director().getDesignResolution().viewportInFrame();
        // Twice the left margin plus the width equals the frame's width only when both margins are
        // the same: 437.5 * 2 + 405 = 1280.
        EXPECT_FLOAT_EQ(viewport.origin.x * 2 + viewport.size.width, float(c.width)) << "centred across";
        EXPECT_FLOAT_EQ(viewport.origin.y * 2 + viewport.size.height, float(c.height)) << "centred down";
        // Centring alone would also accept a viewport that is too small, so at least one side has
        // to fill the frame.
        EXPECT_TRUE(viewport.size.width == float(c.width) || viewport.size.height == float(c.height))
            << "as large as the frame allows";
    }
}

TEST_F(AppDelegateTest, SoundSettingsThatAreOffLaunchSilent) {
    // A save with music and effects off.
    {
        // The first app lives in a block of its own, so it is destroyed before the driver is
        // restarted.
        app::AppDelegate delegate = makeApp();
        ASSERT_TRUE(driver.launch(delegate));
        getGameData().setting.isBGM = false;
        getGameData().setting.isSE = false;
        // The settings were changed after the launch, so it is this background that has to write
        // them to the save the second launch reads.
        driver.enterBackground();
    }
    // From here on the test uses the driver returned by the restart and no longer the fixture's
    // reference.
    engine::headless::Driver& restarted = world_.restartDriver();
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(restarted.launch(delegate));
    // Checked before the volumes, to tell a setting that was not loaded from one that was loaded
    // but not applied to the sound.
    EXPECT_FALSE(getGameData().setting.isBGM) << "the settings come from the save";
    EXPECT_FLOAT_EQ(restarted.backend().musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(restarted.backend().effectsVolume(), 0.0f);
}

TEST_F(AppDelegateTest, BackgroundSavesAndStopsAndForegroundResumes) {
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(driver.launch(delegate));
    engine::Director& director = driver.director();
    listen(director);
    getGameData().tapCount = 42;
    // Moves the clock away from the launch, so a suspend time equal to suspendAt cannot come from
    // the save made at launch.
    driver.advance(2.0);
    const double suspendAt = engine::clockNow();

    driver.enterBackground();
    EXPECT_TRUE(delegate.inBackground());
    EXPECT_EQ(heard_, std::vector<std::string>{"EnterBackgroundCustomEvent"});
    // The 42 taps set above are gone from the running game, so the next period starts counting
    // from zero.
    EXPECT_EQ(getGameData().tapCount, 0);
    EXPECT_DOUBLE_EQ(getGameData().suspendTime, suspendAt);
    // The launch saved too: the save of the background is the one holding its suspend time.
    GameData saved;
    // The stored bytes are decoded into a separate GameData, so the check sees what was written
    // and not what is still in memory. The assertion stops the test before an undecoded object is
    // compared.
    ASSERT_TRUE(savecodec::decodeV1(engine::keyValueStore().getBinary("PASD", {}), saved)) << "the game is saved";
    EXPECT_DOUBLE_EQ(saved.suspendTime, suspendAt) << "the game is saved as it went to the background";
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(driver.backend().isAudioPaused());

    // A second background (a hidden window that is then closed) changes nothing more.
    getGameData().tapCount = 5;
    // Running the sequence again would add a second event to heard_ and set the 5 taps back to
    // zero; both are checked below.
    driver.enterBackground();
    EXPECT_EQ(heard_.size(), 1u);
    EXPECT_EQ(getGameData().tapCount, 5);

    // The shift is a whole number of days, 3 * 86400 = 259200 seconds, so the expected 3 does not
    // depend on the time of day at launch.
    driver.clock().advance(3 * 86400);
    driver.enterForeground();
    EXPECT_FALSE(delegate.inBackground());
    EXPECT_EQ(heard_, (std::vector<std::string>{"EnterBackgroundCustomEvent", "EnterForegroundCustomEvent"}));
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    EXPECT_FALSE(driver.backend().isAudioPaused());
    // The launch counted 1 and the return from the background adds one more.
    EXPECT_EQ(engine::keyValueStore().getInteger("appStartCount", 0), 2);
    EXPECT_EQ(engine::keyValueStore().getInteger("appRestartDays", 0), 3);

    driver.enterForeground();  // already in front: not counted again
    EXPECT_EQ(engine::keyValueStore().getInteger("appStartCount", 0), 2);
}

TEST_F(AppDelegateTest, EachBackgroundReportsTheTapsSinceThePreviousOne) {
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(driver.launch(delegate));
    // Picks the tap reports out of everything the host recorded, because the launch reports events
    // too. It reads the whole record on each call, so later results still contain the earlier
    // labels.
    const auto tapCounts = [this] {
        std::vector<std::string> labels;
        for (const auto& event : world_.host().events()) {
            if (event.category == "GameCount" && event.action == "TapCount") labels.push_back(event.label);
        }
        return labels;
    };
    getGameData().tapCount = 42;
    driver.enterBackground();
    EXPECT_EQ(tapCounts(), std::vector<std::string>{"42"});
    EXPECT_EQ(world_.host().events().back(), (testsupport::AnalyticsEvent{"GameCount", "TapCount", "42", 1}));
    driver.enterForeground();
    // Added to the counter instead of assigned, so a count that was not reset by the first
    // background would be reported as 45 and not 3.
    getGameData().tapCount += 3;
    driver.enterBackground();
    EXPECT_EQ(tapCounts(), (std::vector<std::string>{"42", "3"}));
}

TEST_F(AppDelegateTest, TheBackgroundSequenceRunsOnWhenTheSaveFails) {
    engine::TemporaryFolder folder{"hb-app-store"};
    const std::string path = folder.file("store.sqlite");
    // Installed before the launch, so the app loads from and saves to this file.
    engine::setKeyValueStore(engine::SqliteKeyValueStore::open(path));
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(driver.launch(delegate));
    listen(driver.director());
    // Writes are refused only after the launch has succeeded, which leaves the save of the
    // background as the one that fails.
    ASSERT_TRUE(testsupport::refuseWritesOf(path, "PASDV3"));
    getGameData().tapCount = 7;
    // Emptied here so that the error found below must come from the background and not from the
    // launch.
    world_.log().clear();

    driver.enterBackground();
    EXPECT_TRUE(world_.log().hasError("the game could not be saved")) << world_.log().all();
    // The listeners, the tap report, the counter reset and the engine stop are checked one by one:
    // a sequence that gave up at the failed save would leave some of them undone.
    EXPECT_EQ(heard_, std::vector<std::string>{"EnterBackgroundCustomEvent"});
    EXPECT_EQ(world_.host().events().back(), (testsupport::AnalyticsEvent{"GameCount", "TapCount", "7", 1}));
    EXPECT_EQ(getGameData().tapCount, 0);
    EXPECT_TRUE(driver.director().isPaused()) << "the engine still stops";
    EXPECT_FALSE(driver.director().isAnimating());
    EXPECT_TRUE(driver.backend().isAudioPaused());
    EXPECT_TRUE(delegate.inBackground());
}

TEST_F(AppDelegateTest, TheLaunchInstallsTheHostItWasGivenAndReportsToIt) {
    auto given = std::make_unique<testsupport::RecordingHost>();
    // The raw pointer is taken before the move, because given is empty afterwards and the app owns
    // the host. It serves for comparing addresses and reading the recorded events.
    testsupport::RecordingHost* host = given.get();
    // Has to be set before the launch, since that is when the first start picks the language.
    host->preferredLanguages = {"ja-JP"};
    app::AppDelegate delegate(std::move(given), "/content", [] { return engine::Scene::create(); });
    EXPECT_NE(&platform::host(), host) << "installed when the launch begins, not before";
    ASSERT_TRUE(driver.launch(delegate));
    EXPECT_EQ(&platform::host(), host);
    EXPECT_STREQ(Common::getLanguageStr(), "ja") << "the first start follows the host's language";
    // The whole list is compared, so a missing, additional or reordered report fails. The space at
    // the start of both resolution labels is part of the expected text.
    EXPECT_EQ(host->events(), (std::vector<testsupport::AnalyticsEvent>{
                                  {"Language", "FirstStart", "ja", 1},
                                  {"AppCount", "StartCount", "1", 1},
                                  {"AppCount", "RestartDays", "19675", 1},
                                  {"Resolution", "VisibleSize", " 720x1280", 1},
                                  {"Resolution", "FrameSize", " 720x1280", 1},
                              }));
}

TEST_F(AppDelegateTest, TheLaunchStartsThePublisherFirstAndSetsUpAnalytics) {
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(driver.launch(delegate));
    const auto& calls = world_.host().calls();
    // Stops the test here when nothing was recorded, as front() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    // Being at the front proves the order, and the count below proves the call is not repeated.
    EXPECT_EQ(calls.front(), (testsupport::HostCall{"callPublisher", {"Start"}}));
    EXPECT_EQ(world_.host().callsOf("callPublisher").size(), 1u);
    EXPECT_EQ(GoogleAnalyticsTracker::data().trackingId, "UA-XXXXXXXX-Y");
}

// The launch with the build's content, so the strings file holds the reminder texts.
class AppDelegateContentTest : public AppDelegateTest {
protected:
    // HB_BINARY_DIR has to be a string literal, because it is joined with "/data" at compile time.
    static app::AppDelegate makeContentApp() {
        return app::AppDelegate(nullptr, HB_BINARY_DIR "/data", [] { return engine::Scene::create(); });
    }
    // Needs a launched app, as it reads through the director's file utilities. The keys run from
    // notificationNotStarted01 to notificationNotStarted05; a missing one is skipped, so the size
    // of the result tells how many exist.
    static std::vector<std::string> reminderTexts() {
        std::vector<std::string> texts;
        const auto strings = engine::Director::getInstance()->getFileUtils().getValueMapFromFile(Common::getStringsPath());
        for (int n = 1; n <= 5; ++n) {
            const auto it = strings.find(engine::formatString("notificationNotStarted%02d", n));
            if (it != strings.end()) texts.push_back(it->second);
        }
        return texts;
    }
};

TEST_F(AppDelegateContentTest, BackgroundSchedulesTheComeBackReminderAndForegroundCancelsIt) {
    app::AppDelegate delegate = makeContentApp();
    ASSERT_TRUE(driver.launch(delegate));
    const std::vector<std::string> texts = reminderTexts();
    ASSERT_EQ(texts.size(), 5u) << "the five reminder texts are content";
    bool shared = false;
    // A share is left open before the background. Its callback sets shared, which must still be
    // false in the background and become true on the return.
    SNSLauncher::launchTwitter("t", "u", "v", [&shared](bool done) { shared = done; });
    // Drops the calls recorded during the launch and the share, so the count below covers the
    // background alone.
    world_.host().clear();

    driver.enterBackground();
    const auto scheduled = world_.host().callsOf("sendLocalNotification");
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].args[0], "0");
    EXPECT_EQ(scheduled[0].args[1], "259200") << "three days ahead";
    EXPECT_EQ(scheduled[0].args[2], "") << "no title";
    // Any of the five texts is accepted, so the test does not depend on which one is picked.
    EXPECT_NE(std::find(texts.begin(), texts.end(), scheduled[0].args[3]), texts.end()) << scheduled[0].args[3];
    EXPECT_FALSE(shared);

    // Cleared again so that the single cancellation counted below belongs to the return.
    world_.host().clear();
    driver.enterForeground();
    EXPECT_EQ(world_.host().callsOf("cancelAllLocalNotification").size(), 1u);
    EXPECT_TRUE(shared) << "a share counts as done on the return";
}

TEST_F(AppDelegateContentTest, WithNotificationsOffTheBackgroundStillSavesAndReports) {
    app::AppDelegate delegate = makeContentApp();
    ASSERT_TRUE(driver.launch(delegate));
    getGameData().setting.isNotification = false;
    getGameData().tapCount = 3;
    // The launch has already written this key. Removing it means that finding it again proves the
    // background saved.
    world_.store().remove("PASDV3");
    world_.host().clear();
    driver.enterBackground();
    EXPECT_TRUE(world_.host().callsOf("sendLocalNotification").empty());
    EXPECT_TRUE(world_.store().contains("PASDV3"));
    // With the host cleared just before, the tap report must be the only event the background
    // sends.
    EXPECT_EQ(world_.host().events(), (std::vector<testsupport::AnalyticsEvent>{{"GameCount", "TapCount", "3", 1}}));
}

TEST_F(AppDelegateTest, LaunchFailsWithoutAFirstScene) {
    // The cast makes the lambda return a scene pointer instead of std::nullptr_t.
    app::AppDelegate delegate(nullptr, "/content", [] { return static_cast<engine::Scene*>(nullptr); });
    EXPECT_FALSE(driver.launch(delegate));
}

TEST_F(AppDelegateTest, InputIsRoutedToTouchesKeysAndTheLifecycle) {
    // The world's 720 x 1280 frame: one pixel is one design point.
    app::AppDelegate delegate = makeApp();
    ASSERT_TRUE(driver.launch(delegate));
    engine::Director& director = driver.director();
    listen(director);

    std::vector<std::string> seen;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back("began " + std::to_string(int(t->getLocation().x)) + "," + std::to_string(int(t->getLocation().y)));
        return true;
    };
    touches->onTouchMoved = [&](engine::Touch* t, engine::Event*) { seen.push_back("moved " + std::to_string(int(t->getLocation().x))); };
    touches->onTouchEnded = [&](engine::Touch*, engine::Event*) { seen.push_back("ended"); };
    touches->onTouchCancelled = [&](engine::Touch*, engine::Event*) { seen.push_back("cancelled"); };
    director.getEventDispatcher().addEventListenerWithFixedPriority(touches, -1);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [&](engine::KeyCode key, engine::Event*) { seen.push_back(key == engine::KeyCode::Back ? "back down" : "key"); };
    keys->onKeyReleased = [&](engine::KeyCode key, engine::Event*) { seen.push_back(key == engine::KeyCode::Back ? "back up" : "key"); };
    director.getEventDispatcher().addEventListenerWithFixedPriority(keys, -1);

    using K = engine::InputKind;
    // Input y runs down from the top of the frame while touch locations run up from the bottom:
    // 1280 - 1180 = 100 and 1280 - 1270 = 10, as the expected texts show.
    const std::vector<engine::InputEvent> inputs = {
        {K::TouchBegan, 0, 100, 1180}, {K::TouchMoved, 0, 150, 1180}, {K::TouchEnded, 0, 150, 1180},
        {K::TouchBegan, 1, 10, 1270},  {K::TouchCancelled, 1, 10, 1270},
        {K::BackPressed},              {K::BackReleased},
    };
    for (const auto& input : inputs) EXPECT_TRUE(app::routeInput(director, input));
    // One list for touches and keys also checks the order across both listeners.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 100,100", "moved 150", "ended", "began 10,10", "cancelled",
                                              "back down", "back up"}));

    EXPECT_TRUE(app::routeInput(director, {K::EnterBackground}));
    EXPECT_TRUE(delegate.inBackground());
    EXPECT_TRUE(app::routeInput(director, {K::EnterForeground}));
    EXPECT_FALSE(delegate.inBackground());
    // One event for the way to the background and one for the return.
    EXPECT_EQ(heard_.size(), 2u);

    // The backend gets the same size as the event carries, so both agree when the resize is
    // routed.
    driver.backend().setFrameSize(1280, 720);
    EXPECT_TRUE(app::routeInput(director, {K::FrameResized, 0, 1280, 720}));
    EXPECT_EQ(director.getFrameSize().width, 1280);
    // The other inputs here return true; false tells the caller that it has to act on the quit
    // itself.
    EXPECT_FALSE(app::routeInput(director, {K::Quit})) << "a quit is left to the caller";
}

}  // namespace

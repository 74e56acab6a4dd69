// The facades over the host: what each sends to the host, what comes back, and what happens
// when nothing waits for an answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/Common.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Scene.h"
#include "platform/ADGConnection.h"
#include "app/ActivityNatives.h"
#include "platform/CommonAndroid.h"
#include "platform/LocalNotification.h"
#include "platform/PublisherBridge.h"
#include "platform/SNSLauncher.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace {

using testsupport::HostCall;
using Calls = std::vector<HostCall>;

// Runs the facades in a headless world whose host records each call in order instead of acting on
// it. Requests are checked through host.calls(), and answers are played back by calling the native
// entry points by hand.
class FacadeTest : public ::testing::Test {
protected:
    // Must be declared before host and driver, which are references into it and are initialised in
    // declaration order.
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    testsupport::RecordingHost& host = world.host();
    engine::headless::Driver& driver = world.driver();
};

TEST_F(FacadeTest, FormFactorAndVersionComeFromTheHost) {
    // The host is asked again on each call, so a change shows at once and no earlier answer is
    // kept.
    host.phone = false;
    EXPECT_TRUE(Common::isTablet());
    host.phone = true;
    EXPECT_FALSE(Common::isTablet());
    host.versionName = "2.3.4";
    EXPECT_EQ(Common::getAppVersion(), "2.3.4");
}

TEST_F(FacadeTest, DefaultHostIsAPhoneOfVersionOneZeroZero) {
    // Passing null brings back the built-in host, so the facades always have one to ask.
    platform::setHost(nullptr);
    EXPECT_FALSE(Common::isTablet());
    EXPECT_EQ(Common::getAppVersion(), "1.0.0");
}

TEST_F(FacadeTest, YesNoAnswerReachesTheLatestDialogOnce) {
    std::vector<std::string> first, second;
    // The first dialog is still unanswered when the second one opens. Both reach the host, but
    // only one callback can wait at a time.
    Common::showYesNoDialog("标题", "message", "是", "否", [&](const std::string& a) { first.push_back(a); });
    Common::showYesNoDialog("t2", "m2", "y2", "n2", [&](const std::string& a) { second.push_back(a); });
    EXPECT_EQ(host.calls(), (Calls{{"showYesNoDialog", {"标题", "message", "是", "否"}},
                                  {"showYesNoDialog", {"t2", "m2", "y2", "n2"}}}));

    app::nativeOnYesNoDialogCallback("negative");
    EXPECT_TRUE(first.empty()) << "a replaced callback is never called";
    EXPECT_EQ(second, std::vector<std::string>{"negative"});
    // The answer itself ends the wait. Nobody has to reset it.
    EXPECT_FALSE(CommonAndroid::isYesNoDialogPending());

    // A second answer to the same dialog finds no callback waiting and is dropped.
    app::nativeOnYesNoDialogCallback("positive");
    EXPECT_EQ(second, std::vector<std::string>{"negative"}) << "a dialog answers once";
}

TEST_F(FacadeTest, AnswerWithoutADialogDoesNothing) {
    // An answer with nothing waiting is a normal case, so it must not log an error either.
    app::nativeOnYesNoDialogCallback("positive");
    EXPECT_FALSE(world.log().hasError());
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(FacadeTest, ACallbackMayAskAgain) {
    std::vector<std::string> answers;
    // The callback opens a new dialog while it is still running. The waiting callback therefore
    // has to be taken out before it is called, because clearing it afterwards would wipe out the
    // new one.
    Common::showYesNoDialog("a", "b", "c", "d", [&](const std::string& first) {
        answers.push_back(first);
        Common::showYesNoDialog("again", "b", "c", "d", [&](const std::string& a) { answers.push_back("2:" + a); });
    });
    app::nativeOnYesNoDialogCallback("negative");
    // The dialog opened inside the callback is the one now waiting, and it gets the next answer.
    EXPECT_TRUE(CommonAndroid::isYesNoDialogPending());
    app::nativeOnYesNoDialogCallback("positive");
    EXPECT_EQ(answers, (std::vector<std::string>{"negative", "2:positive"}));
}

TEST_F(FacadeTest, NotificationsGoToTheHostWithAnEmptyTitle) {
    // The last argument does not appear in the host call. The empty third value is the title.
    LocalNotification::schedule(0, 259200, "回来吧", 2);
    LocalNotification::schedule(1, 60, "full", 1);
    LocalNotification::cancel(1);
    LocalNotification::cancelAll();
    EXPECT_EQ(host.calls(), (Calls{{"sendLocalNotification", {"0", "259200", "", "回来吧"}},
                                   {"sendLocalNotification", {"1", "60", "", "full"}},
                                   {"cancelLocalNotification", {"1"}},
                                   {"cancelAllLocalNotification", {}}}));
}

TEST_F(FacadeTest, ShareCountsAsDoneOnTheNextReturnOnly) {
    std::vector<std::string> done;
    // Null texts reach the host as empty strings, so the host never has to deal with null.
    SNSLauncher::launchTwitter("a", nullptr, "c", [&](bool ok) { done.push_back(ok ? "first" : "first:no"); });
    // Takes the place of the first callback, just as a newer dialog does.
    SNSLauncher::launchFacebook(nullptr, "b", nullptr, [&](bool ok) { done.push_back(ok ? "second" : "second:no"); });
    EXPECT_EQ(host.calls(), (Calls{{"launchSNS", {"twitter", "a", "", "c"}}, {"launchSNS", {"facebook", "", "b", ""}}}));

    // Going to the background is only the way out to the other app. The return is what counts as
    // done.
    SNSLauncher::onEnterBackground();
    EXPECT_TRUE(done.empty());
    SNSLauncher::onEnterForeground();
    EXPECT_EQ(done, std::vector<std::string>{"second"}) << "only the newer callback, with true";
    SNSLauncher::onEnterForeground();
    EXPECT_EQ(done.size(), 1u) << "a return with nothing pending calls nothing";
}

TEST_F(FacadeTest, ShareWithScreenShotSendsTheCapturedFile) {
    driver.runScene(engine::Scene::create());
    bool done = false;
    SNSLauncher::launchTwitterWithScreenShot("t", "u", [&](bool) { done = true; });
    // The engine's capture and the host must be given the same path, or the share would point to a
    // file that was never written.
    const std::string path = driver.director().getFileUtils().getWritablePath() + "screenshot.png";
    EXPECT_EQ(driver.backend().captures(), std::vector<std::string>{path});
    EXPECT_EQ(host.calls(), (Calls{{"launchSNS", {"twitter", "t", "u", path}}}));
    // A share with a picture waits for the return in the same way as one without.
    SNSLauncher::onEnterForeground();
    EXPECT_TRUE(done);
}

TEST_F(FacadeTest, FailedScreenShotSharesNothingAndNeverCallsBack) {
    // The directory does not exist, so the picture cannot be saved.
    driver.director().getFileUtils().setWritablePath("/nonexistent/hairball-test/");
    driver.runScene(engine::Scene::create());
    bool done = false;
    SNSLauncher::launchFacebookWithScreenShot("t", "u", [&](bool) { done = true; });
    // A waiting callback would run on this return, so done staying false shows that none was
    // stored.
    SNSLauncher::onEnterForeground();
    EXPECT_TRUE(host.calls().empty());
    EXPECT_FALSE(done);
}

TEST_F(FacadeTest, AdFacadeDoesNothingAndNeverCallsBack) {
    bool called = false;
    const ADGConnection::Callback callback = [&](const std::string&, const std::string&) { called = true; };
    // The second round repeats the calls after finishADG and DisableADG, to show that the order
    // and earlier calls make no difference.
    for (int round = 0; round < 2; ++round) {
        ADGConnection::setup(true);
        ADGConnection::initADG("10723", "SP", 1, 0, callback);
        ADGConnection::initADGWithWH("10723", 1, 0, 320, 50, callback);
        ADGConnection::initADGWithScale("10723", 1, 0, 320, 50, 1.5f, callback);
        ADGConnection::initADGInterstitial("10723", 0, 0, 4, callback);
        ADGConnection::showADG();
        ADGConnection::hideADG();
        ADGConnection::pauseADG();
        ADGConnection::resumeADG();
        ADGConnection::changeLocationADG(2, 1);
        ADGConnection::moveDefaultLocationADG();
        ADGConnection::finishADGInterstitial();
        ADGConnection::finishADG();
        ADGConnection::onEnterBackground();
        ADGConnection::onEnterForeground();
        ADGConnection::DisableADG();
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(host.calls().empty());
}

TEST(AdFacade, LocationNames) {
    // Values outside the named ones fall through to the last name: -1 gives RIGHT and -3 gives
    // BOTTOM.
    const std::pair<int, const char*> xs[] = {{0, "LEFT"}, {1, "CENTER"}, {2, "RIGHT"}, {-1, "RIGHT"}};
    for (const auto& [n, name] : xs) EXPECT_STREQ(ADGConnection::getLocationX(n), name) << n;
    const std::pair<int, const char*> ys[] = {{0, "TOP"}, {1, "BOTTOM"}, {-3, "BOTTOM"}};
    for (const auto& [n, name] : ys) EXPECT_STREQ(ADGConnection::getLocationY(n), name) << n;
}

TEST_F(FacadeTest, StorePagesOpenThroughTheEngine) {
    Common::openAppPageURL();
    Common::openBrindletAppPageURL();
    // Page addresses go to the engine's backend and not through the host.
    EXPECT_EQ(driver.backend().openedURLs(),
              (std::vector<std::string>{Common::getAppPageURL(), Common::getBrindletAppPageURL()}));
    // If both pages had the same address, the check above could not tell the two functions apart.
    EXPECT_NE(std::string(Common::getAppPageURL()), Common::getBrindletAppPageURL());
}

TEST_F(FacadeTest, LifecycleNativesDispatchOneEventWithTheirState) {
    driver.runScene(engine::Scene::create());
    std::vector<std::string> heard;
    // The state travels as the event's data, so one listener can tell the different states apart.
    driver.director().getEventDispatcher().addCustomEventListener(
        Common::getOnActivityLifecycleEventName(), [&](engine::EventCustom* e) { heard.push_back(e->getData()); });
    app::nativeOnActivityCreated();
    // These natives and the ad message exist to be called but dispatch nothing. Only creation and
    // destruction are heard.
    app::nativeOnActivityPaused();
    app::nativeOnActivityResumed();
    app::nativeOnActivityStarted();
    app::nativeOnActivityStopped();
    app::nativeOnActivitySaveInstanceState();
    app::nativeOnActivityResult();
    app::receiveAdMessage("a", "b");
    app::nativeOnActivityDestroyed();
    EXPECT_EQ(heard, (std::vector<std::string>{"onCreated", "onDestroyed"}));
    EXPECT_TRUE(host.calls().empty());
}

// Keeps the codes it is given in order of arrival, so a test can check both their values and their
// number.
class RecordingTarget final : public platform::PublisherCallbackTarget {
public:
    void JavaCallBack(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

TEST_F(FacadeTest, PublisherCallbacksReachOnlyARegisteredTarget) {
    // With no target registered, the code ends up in the log and the call returns normally.
    platform::ZevCallC(4);
    EXPECT_TRUE(world.log().contains("Zev ------ Java call C 4 faild!"));

    RecordingTarget target;
    // Only a pointer is handed over, and the target is a local of this test.
    platform::initZevmanager(&target);
    platform::ZevCallC(2);
    // Codes are passed on unchanged, without a check against a known set.
    platform::ZevCallC(12345);
    // Takes the target out again before it goes out of scope, so no later callback can reach a
    // dead object.
    platform::initZevmanager(nullptr);
    EXPECT_EQ(target.codes, (std::vector<int>{2, 12345}));

    // The opposite direction goes straight to the host and works with no target registered.
    platform::ZevCallJava("ADCat");
    EXPECT_EQ(host.calls(), (Calls{{"callPublisher", {"ADCat"}}}));
}

}  // namespace

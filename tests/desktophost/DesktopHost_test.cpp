// The desktop host through the headless engine: the yes/no modal, the publisher simulator's ad
// card, and the files that stand for analytics, notifications and sharing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/Common.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "platform/PublisherBridge.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/JsonLinesFile.h"
#include "testsupport/TestWorld.h"

namespace {

using platform::desktop::DesktopHost;

// Stands in for the game as receiver of the publisher's answers. The codes are kept in order of
// arrival, so a test can tell no answer, one answer and a repeated one apart.
class RecordingTarget final : public platform::PublisherCallbackTarget {
public:
    void JavaCallBack(int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

class DesktopHostTest : public ::testing::Test {
protected:
    // Ownership of the host goes to platform::setHost(); the raw pointer is kept only so that
    // tests can ask for its file paths. The callback target is registered by address and therefore
    // has to be a member. A scene must be running before a dialog or card can be looked up in it.
    DesktopHostTest() {
        auto owned = std::make_unique<DesktopHost>(folder.path().string(), "9.9.9");
        host = owned.get();
        platform::setHost(std::move(owned));
        platform::initZevmanager(&target);
        driver.runScene(engine::Scene::create());
    }

    std::string labelText(const std::string& name) const {
        // The cast gives null both for a missing node and for one that is no label. Returning a
        // marker text then makes the comparison fail readably instead of crashing.
        auto* label = dynamic_cast<engine::Label*>(driver.findNode(name));
        return label ? label->getString() : "<no label " + name + ">";
    }
    // Every text the ad card shows, joined.
    std::string cardTexts() const {
        std::string all;
        if (engine::Node* card = driver.findNode("host_ad_card")) {
            // Looks at direct children only, so text nested deeper, such as inside a button, is
            // not included. Without a card the result is empty.
            for (engine::Node* child : card->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child)) all += label->getString() + " ";
            }
        }
        return all;
    }
    // A line that is not JSON makes parse() throw and so fails the test. A file that cannot be
    // opened reads as no lines at all.
    std::vector<nlohmann::json> lines(const std::string& path) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    // Answers are recorded as "tag:answer".
    void ask(const std::string& tag = "") {
        // The callback adds to answers instead of replacing it, so a second answer would show. The
        // step afterwards lets one frame pass before a test looks at the dialog.
        Common::showYesNoDialog("退出游戏", "真的要离开猫咪吗？", "是", "否",
                                [this, tag](const std::string& a) { answers.push_back(tag + a); });
        driver.step();
    }

    // Declared before the world so that it is destroyed after it.
    engine::TemporaryFolder folder;
    testsupport::TestWorld world{testsupport::TestWorld::headless()};
    engine::headless::Driver& driver = world.driver();
    DesktopHost* host = nullptr;
    RecordingTarget target;
    std::vector<std::string> answers;
};

TEST_F(DesktopHostTest, AnswersAsAPhoneWithItsVersion) {
    EXPECT_FALSE(Common::isTablet());
    EXPECT_EQ(Common::getAppVersion(), "9.9.9");
}

TEST_F(DesktopHostTest, YesNoModalShowsItsTextsAndAnswersWithTheButtonTapped) {
    // Both buttons are tried in the same scene, so the second turn also shows that a dialog can be
    // opened again after one was answered.
    for (const char* button : {"host_yes_no_positive", "host_yes_no_negative"}) {
        answers.clear();
        ask();
        EXPECT_EQ(labelText("host_yes_no_title"), "退出游戏");
        EXPECT_EQ(labelText("host_yes_no_message"), "真的要离开猫咪吗？");
        EXPECT_EQ(driver.findNode("host_yes_no_positive")->getChildren().size(), 1u);
        ASSERT_TRUE(driver.tapNode(button)) << button;
        const std::string expected = std::string(button) == "host_yes_no_positive" ? "positive" : "negative";
        EXPECT_EQ(answers, std::vector<std::string>{expected});
        EXPECT_EQ(driver.findNode("host_yes_no_dialog"), nullptr) << "the dialog closes";
    }
}

TEST_F(DesktopHostTest, YesNoModalTakesEveryOtherTouch) {
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touch and claims it; the comma expression returns true.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) { return ++below, true; };
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, driver.runningScene());
    ask();
    // Neither point is a button: the dialog has to keep both touches from the listener without
    // taking them for an answer.
    driver.tap({50, 50});
    driver.tap({360, 640});
    EXPECT_EQ(below, 0);
    EXPECT_TRUE(answers.empty());
    EXPECT_NE(driver.findNode("host_yes_no_dialog"), nullptr);
}

TEST_F(DesktopHostTest, EscapeAnswersNegativeAndTheScreenBelowNeverHearsIt) {
    int keysBelow = 0;
    auto* keys = engine::EventListenerKeyboard::create();
    // Presses and releases go into the same counter, so a dialog that held back only one of them
    // would be found out.
    keys->onKeyReleased = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
    keys->onKeyPressed = [&keysBelow](engine::KeyCode, engine::Event*) { ++keysBelow; };
    driver.director().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, driver.runningScene());
    for (engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Back}) {
        answers.clear();
        ask();
        driver.pressKey(key);
        EXPECT_EQ(answers, std::vector<std::string>{"negative"});
        EXPECT_EQ(driver.findNode("host_yes_no_dialog"), nullptr);
    }
    EXPECT_EQ(keysBelow, 0);
    // Shows that the listener really works; otherwise the zero above could come from a listener
    // that never hears anything. One press of the back key gives two events, pressed and released.
    driver.pressBack();
    EXPECT_EQ(keysBelow, 2) << "without a dialog the back key reaches the screen";
}

TEST_F(DesktopHostTest, ANewDialogReplacesTheOneOnShow) {
    // The tags tell the two dialogs apart. The first must vanish without any answer, not even a
    // negative one.
    ask("first:");
    ask("second:");
    ASSERT_TRUE(driver.tapNode("host_yes_no_positive"));
    EXPECT_EQ(answers, std::vector<std::string>{"second:positive"}) << "only the newer dialog answers";
    EXPECT_EQ(driver.findNode("host_yes_no_dialog"), nullptr) << "no second dialog left behind";
}

TEST_F(DesktopHostTest, EachAdCommandIsAnsweredWithItsCodeWhenTheCardEnds) {
    // Codes are not unique to a command: ADCloub and ShopAD0 both answer 4, so the code alone does
    // not tell which ad was shown.
    const std::pair<const char*, int> cases[] = {{"ADCat", 2},   {"ADGoods", 3}, {"ADRoom", 1},  {"ADCloub", 4},
                                                 {"ShopAD0", 4}, {"ShopAD1", 5}, {"ShopAD2", 6}, {"ShopAD3", 7}};
    for (const auto& [command, code] : cases) {
        // Clears the previous command's answer, so that the checks below see only this one.
        target.codes.clear();
        platform::ZevCallJava(command);
        driver.step();
        ASSERT_NE(driver.findNode("host_ad_card"), nullptr) << command;
        EXPECT_EQ(labelText("host_ad_countdown"), "3") << command;
        const std::string texts = cardTexts();
        // In UTF-8 the Chinese characters consist of bytes above 127, which isalpha() does not
        // count as letters in the default locale. The cast is needed because a negative char must
        // not be passed to it. Digits and spaces are allowed.
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            << command << ": the card tells the player what the ad earns, not the command (" << texts << ")";
        // Empty text would pass the check for letters, so this also proves that the card says
        // something: the words mean "finish watching".
        EXPECT_NE(texts.find("看完"), std::string::npos) << command << ": " << texts;
        // The card lasts 3 seconds and shows the remaining time rounded up: after about 2.5
        // seconds some 0.5 is left, shown as 1. The further 0.6 passes the end.
        driver.advance(2.5);
        EXPECT_TRUE(target.codes.empty()) << command << ": not before the card ends";
        EXPECT_EQ(labelText("host_ad_countdown"), "1") << command;
        driver.advance(0.6);
        EXPECT_EQ(target.codes, std::vector<int>{code}) << command;
        EXPECT_EQ(driver.findNode("host_ad_card"), nullptr) << command;
    }
}

TEST_F(DesktopHostTest, ClosingTheCardEarlyStillAnswers) {
    // Closed after half a second, the card gives the same code 3 as when it runs its full time.
    platform::ZevCallJava("ADGoods");
    driver.advance(0.5);
    ASSERT_TRUE(driver.tapNode("host_ad_close"));
    EXPECT_EQ(target.codes, std::vector<int>{3});
    EXPECT_EQ(driver.findNode("host_ad_card"), nullptr);
    // Runs well past the moment the card would have ended by itself, to catch a timer that still
    // answers after the close.
    driver.advance(4);
    EXPECT_EQ(target.codes, std::vector<int>{3}) << "answered once";
}

TEST_F(DesktopHostTest, OtherCommands) {
    platform::ZevCallJava("Start");
    platform::ZevCallJava("Tap1");
    platform::ZevCallJava("Tap2");
    platform::ZevCallJava("Nonsense");
    // Longer than a card lasts, so a delayed answer would have arrived by now.
    driver.advance(4);
    EXPECT_TRUE(target.codes.empty()) << "Start, Tap1, Tap2 and unknown commands get no answer";
    EXPECT_EQ(driver.findNode("host_ad_card"), nullptr);
    // The four commands together open the same URL exactly twice.
    EXPECT_EQ(driver.backend().openedURLs(), (std::vector<std::string>{Common::getGetAppURL(), Common::getGetAppURL()}));
    EXPECT_TRUE(world.log().hasWarning("unknown command \"Nonsense\""));

    // The target is looked at once before and once after the frame, because an answer inside the
    // call would re-enter the caller.
    platform::ZevCallJava("Quite");
    EXPECT_TRUE(target.codes.empty()) << "answered on the next frame, not inside the call";
    driver.step();
    EXPECT_EQ(target.codes, std::vector<int>{50});
}

TEST_F(DesktopHostTest, AnalyticsAndSharingAreAppendedAsJsonLines) {
    // Screens and events share one analytics file, in the order they were sent, while sharing has
    // its own. Exact line counts show that nothing extra is written.
    platform::host().sendScreen("GameScene");
    platform::host().sendEvent("AppCount", "StartCount", "1", 1);
    platform::host().launchSNS("twitter", "猫", "", "/tmp/screenshot.png");
    const auto analytics = lines(host->analyticsPath());
    ASSERT_EQ(analytics.size(), 2u);
    EXPECT_EQ(analytics[0]["screen"], "GameScene");
    EXPECT_EQ(analytics[1]["category"], "AppCount");
    EXPECT_EQ(analytics[1]["action"], "StartCount");
    EXPECT_EQ(analytics[1]["label"], "1");
    EXPECT_EQ(analytics[1]["value"], 1);
    const auto sharing = lines(host->sharingPath());
    ASSERT_EQ(sharing.size(), 1u);
    EXPECT_EQ(sharing[0]["service"], "twitter");
    EXPECT_EQ(sharing[0]["text"], "猫");
    EXPECT_EQ(sharing[0]["text3"], "/tmp/screenshot.png");
}

TEST(JsonLinesFileTest, RotatesBeforeAnAppendWouldPassTheLimitKeepingOneOldFile) {
    engine::TemporaryFolder folder;
    const std::string path = (folder.path() / "log.jsonl").string();
    const platform::desktop::JsonLinesFile file(path, 64);
    // The appends of 2, 4, 6 and 8 each find two lines already there, with no room for a third,
    // and move the file aside first. Each of these moves replaces the previous old file.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(file.append({{"n", i}, {"pad", "0123456789"}}));  // 28 bytes a line
    // Two lines a file: 8 and 9 in the file, 6 and 7 in the one before, the rest gone.
    const auto current = file.read();
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0]["n"], 8);
    // The old file has the same format, so a second object on its path can read it.
    const auto previous = platform::desktop::JsonLinesFile(path + ".1").read();
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_EQ(previous[0]["n"], 6);
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST_F(DesktopHostTest, AnalyticsStayBoundedOverAVeryLongLife) {
    // A file grown over years of play: a megabyte of events.
    const std::string line = R"({"category":"GameCount","action":"TapCount","label":"7","value":1})" "\n";
    {
        // Written directly, not through the host. The stream closes with the block, so the whole
        // file is on disk before the host appends to it.
        std::ofstream grown(host->analyticsPath());
        // Stops when another whole line would pass one megabyte, so the room left is shorter than
        // this line. The event sent next is longer still, with the label "after" in place of "7",
        // and so has to cause the rotation.
        for (std::size_t size = 0; size + line.size() <= 1024 * 1024; size += line.size()) grown << line;
    }
    platform::host().sendEvent("GameCount", "TapCount", "after", 1);
    const std::string old = host->analyticsPath() + ".1";
    ASSERT_TRUE(std::filesystem::exists(old)) << "rotated at its limit";
    EXPECT_LE(std::filesystem::file_size(old), 1024u * 1024u);
    const auto current = lines(host->analyticsPath());
    ASSERT_EQ(current.size(), 1u);
    EXPECT_EQ(current.back()["label"], "after");
}

TEST_F(DesktopHostTest, NotificationsFileHoldsWhatIsScheduled) {
    // The due times expected below are this second plus the delay given to each call.
    const std::int64_t now = engine::systemSeconds();
    platform::host().sendLocalNotification(0, 259200, "", "回来看看吧");
    platform::host().sendLocalNotification(1, 600, "", "room full");
    platform::host().sendLocalNotification(0, 100, "", "again");  // replaces id 0
    auto scheduled = lines(host->notificationsPath());
    // Sending id 0 again removes its old entry and adds the new one at the end, which is why id 1
    // now comes first.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0]["id"], 1);
    EXPECT_EQ(scheduled[0]["due"], now + 600);
    EXPECT_EQ(scheduled[1]["id"], 0);
    EXPECT_EQ(scheduled[1]["due"], now + 100);
    EXPECT_EQ(scheduled[1]["message"], "again");

    platform::host().cancelLocalNotification(1);
    scheduled = lines(host->notificationsPath());
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0]["id"], 0);
    platform::host().cancelAllLocalNotification();
    // Holds whether the host empties the file or deletes it, as lines() returns nothing in both
    // cases.
    EXPECT_TRUE(lines(host->notificationsPath()).empty());
}

TEST_F(DesktopHostTest, DamagedNotificationLinesAreSkipped) {
    // The temporary stream is destroyed at the end of the statement, so the file is complete
    // before the host reads it.
    std::ofstream(host->notificationsPath()) << "not json\n{\"id\": 7, \"due\": 1, \"message\": \"kept\"}\n";
    platform::host().sendLocalNotification(1, 5, "", "new");
    // Two entries mean the good old line survived beside the new one. The broken line must be gone
    // from the rewritten file as well, or parse() in lines() would throw.
    const auto scheduled = lines(host->notificationsPath());
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0]["message"], "kept");
    EXPECT_TRUE(world.log().hasWarning("is not a JSON object"));
}

}  // namespace

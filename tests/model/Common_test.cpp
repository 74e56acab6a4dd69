/*
 * Checks the configuration values, the choice of language, the path and text helpers, and what an
 * app start writes to the key-value store. The fixture owns a TestWorld with a store, a clock and
 * a recording host, and the static Common and app functions reach these without being handed them.
 * At a start giveKeyValueDefaults() fills in missing keys, choosing the language on the way, and
 * countAppStart() then updates the start counters; the analytics events arrive in that same order.
 * A test can therefore prepare the store first and afterwards read both the stored values and the
 * recorded events.
 */
#include "app/config/Common.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/KeyValueDefaults.h"
#include "app/StartCounter.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/GoogleAnalyticsTracker.h"
#include "testsupport/Files.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace {

class CommonTest : public ::testing::Test {
protected:
    static constexpr double kFirstStart = 1'700'000'000.0;  // 2023-11-14 22:13:20 UTC
    testsupport::TestWorld world_{testsupport::TestWorld::startingAt(kFirstStart)};
    engine::KeyValueStore& store() { return world_.store(); }
    // Points into world_, as host_ refers into it. Members are initialised in the order they are
    // declared, so world_ has to stay above both.
    engine::ManualClock* clock_ = &world_.clock();
    testsupport::RecordingHost& host_ = world_.host();
};

// Every value of the configuration against the number or text it must be; other suites use
// these literals too, never the getters, so a changed getter cannot agree with itself.
TEST_F(CommonTest, TheConfigurationHoldsItsValues) {
    // No language is stored yet in this world, so the language entry shows the fallback, zh-Hans,
    // and the language type among the numbers below is 2.
    const std::pair<std::string, std::string> texts[] = {
        {Common::getEnterBackgroundEventName(), "EnterBackgroundCustomEvent"},
        {Common::getEnterForegroundEventName(), "EnterForegroundCustomEvent"},
        {Common::getOnActivityLifecycleEventName(), "OnActivityLifecycleCustomEvent"},
        {Common::getDefaultFontPath(), "font/mplus/mplus-1m-regular.ttf"},
        {Common::getLanguageStr(), "zh-Hans"},
        {Common::getAdIdBanner(), "10723"},
        {Common::getAdIdTabletBanner(), "10723"},
        {Common::getAdIdInterstitial(), "10723"},
        {Common::getKeySaveData(), "PASD"},
        {Common::getKeySaveDataV2(), "PASDV2"},
        {Common::getKeySaveDataV3(), "PASDV3"},
        {Common::getKeyResetSaveCount(), "resetSaveCount"},
        {Common::getKeyAppPreviousTime(), "appPreviousTime"},
        {Common::getKeyAppStartCount(), "appStartCount"},
        {Common::getKeyAppRestartDays(), "appRestartDays"},
        {Common::getKeyInterstitialLoadCount(), "interstitialLoadCount"},
        {Common::getKeyIsDisableReviewDialog(), "isDisableReviewDialog"},
        {Common::getKeyReviewDialogWaitCount(), "reviewDialogWaitCount"},
        {Common::getKeyDebugLanguageType(), "debugLanguageType"},
    };
    for (const auto& [got, expected] : texts) EXPECT_EQ(got, expected);
    const std::pair<int, int> numbers[] = {
        {Common::getDefaultFontSizeLarge(), 48},   {Common::getDefaultFontSizeMiddle(), 36},
        {Common::getDefaultFontSizeSmall(), 24},   {Common::getInterstitialLoadCountMax(), 5},
        {Common::getReviewDialogWaitCountMax(), 5}, {static_cast<int>(Common::getLanguageType()), 2},
    };
    for (const auto& [got, expected] : numbers) EXPECT_EQ(got, expected);
    const std::pair<float, float> floats[] = {
        {Common::getButtonZoomScale(), -0.2f},       {Common::getBGMVolume(), 0.2f},
        {Common::getSEVolume(), 1.0f},               {Common::getMenuChangeActionScale(), 0.9f},
        {Common::getMenuChangeActionDuration(), 0.1f},
    };
    for (const auto& [got, expected] : floats) EXPECT_FLOAT_EQ(got, expected);
}

TEST_F(CommonTest, PathsAreBuiltFromTheLanguageFolder) {
    // Layouts that depend on the language lie in a folder named after it, while shared ones lie in
    // cs/common whatever the language is.
    EXPECT_EQ(Common::getLayoutDirLanguage("MainScene.csb"), "cs/zh-Hans/MainScene.csb");
    EXPECT_EQ(Common::getLayoutDirCommon("Popup.csb"), "cs/common/Popup.csb");
    EXPECT_EQ(Common::getStringsPath(), "text/zh-Hans/strings.xml");
    EXPECT_EQ(Common::getLanguageType(), Common::LanguageType::SimplifiedChinese);
    // The number matters as much as the name, because the store keeps the language as this
    // integer. Renumbering the enum would change the meaning of values already stored.
    EXPECT_EQ(static_cast<int>(Common::getLanguageType()), 2);
}

// The language is the one kept under "debugLanguageType"; anything else there is Chinese.
TEST_F(CommonTest, TheLanguageIsTheOneTheStoreKeeps) {
    // 0, 1 and 2 are the languages of the game and -1 is what the defaults write when no system
    // language fits. 3 and -7 stand for numbers outside the range on either side.
    const struct {
        std::int64_t stored;
        Common::LanguageType type;
        const char* folder;
    } cases[] = {{-1, Common::LanguageType::SimplifiedChinese, "zh-Hans"}, {0, Common::LanguageType::Japanese, "ja"},
                 {1, Common::LanguageType::English, "en"},          {2, Common::LanguageType::SimplifiedChinese, "zh-Hans"},
                 {3, Common::LanguageType::SimplifiedChinese, "zh-Hans"}, {-7, Common::LanguageType::SimplifiedChinese, "zh-Hans"}};
    for (const auto& c : cases) {
        // The getters must follow the store at once: the same process asks again after each
        // change, so a language remembered from an earlier call would fail here.
        store().setInteger("debugLanguageType", c.stored);
        EXPECT_EQ(Common::getLanguageType(), c.type) << c.stored;
        EXPECT_STREQ(Common::getLanguageStr(), c.folder) << c.stored;
        EXPECT_EQ(Common::getLayoutDirLanguage("menu_layer.csb"), std::string("cs/") + c.folder + "/menu_layer.csb");
        EXPECT_EQ(Common::getStringsPath(), std::string("text/") + c.folder + "/strings.xml");
    }
    // The key now holds text where an integer is expected. Although "en" looks like a language,
    // the wrong type leads to the same fallback as an unknown number.
    store().setText("debugLanguageType", "en");
    EXPECT_EQ(Common::getLanguageType(), Common::LanguageType::SimplifiedChinese) << "a text is no language";
}

TEST(CommonLanguageTest, TheFirstTagOfAGameLanguageWins) {
    using L = Common::LanguageType;
    // What counts is the part of a tag before its first hyphen or underscore, in upper or lower
    // case. Tags of other languages are skipped, so "fr-FR" and "de" give way to "ja-JP", which
    // wins because it stands before "en-US". The part has to match as a whole: "english" is not
    // "en". No match at all gives nullopt, which leaves the fallback to the caller.
    const std::pair<std::vector<std::string>, std::optional<L>> cases[] = {
        {{"en-US"}, L::English},
        {{"ja_JP.UTF-8"}, L::Japanese},
        {{"zh_CN.UTF-8"}, L::SimplifiedChinese},
        {{"zh-Hant-TW"}, L::SimplifiedChinese},
        {{"JA"}, L::Japanese},
        {{"en_GB@euro"}, L::English},
        {{"fr-FR", "de", "ja-JP", "en-US"}, L::Japanese},
        {{"C.UTF-8", "POSIX", "fr_FR"}, std::nullopt},
        {{"", "english"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& [tags, expected] : cases) {
        // Calling front() on an empty vector is undefined, so the last case needs its own label.
        EXPECT_EQ(Common::findLanguage(tags), expected) << (tags.empty() ? "(none)" : tags.front());
    }
}

TEST_F(CommonTest, TheFirstStartTakesTheSystemsLanguageAndLaterStartsKeepTheStores) {
    host_.preferredLanguages = {"fr-FR", "en-US"};
    app::giveKeyValueDefaults();
    // The fallback -9 is not a value the game stores, so a missing key cannot pass for a language.
    // French is skipped and English, number 1, is taken.
    EXPECT_EQ(store().getInteger("debugLanguageType", -9), 1);
    EXPECT_EQ(Common::getLanguageType(), Common::LanguageType::English);
    ASSERT_EQ(host_.events().size(), 1u);
    EXPECT_EQ(host_.events()[0], (testsupport::AnalyticsEvent{"Language", "FirstStart", "en", 1}));

    // The system changes: the game keeps the language it has.
    host_.preferredLanguages = {"ja-JP"};
    app::giveKeyValueDefaults();
    // The key exists by now, so neither the new system language nor a second FirstStart event may
    // appear.
    EXPECT_EQ(store().getInteger("debugLanguageType", -9), 1);
    EXPECT_EQ(host_.events().size(), 1u);

    // A store from before the language followed the system (-1) stays in Chinese.
    store().setInteger("debugLanguageType", -1);
    // -1 is a stored value like any other. The key is present, so the Japanese system language
    // does not replace it.
    app::giveKeyValueDefaults();
    EXPECT_EQ(Common::getLanguageType(), Common::LanguageType::SimplifiedChinese);
}

TEST_F(CommonTest, AFirstStartWithNoLanguageOfTheGameIsInChinese) {
    host_.preferredLanguages = {"ko-KR"};
    app::giveKeyValueDefaults();
    // The fallback here is 0, so reading -1 proves that it was really written.
    EXPECT_EQ(store().getInteger("debugLanguageType", 0), -1);
    EXPECT_STREQ(Common::getLanguageStr(), "zh-Hans");
    // The event names the language the game will run in, not the Korean the system asked for.
    EXPECT_EQ(host_.events().back(), (testsupport::AnalyticsEvent{"Language", "FirstStart", "zh-Hans", 1}));
}

TEST_F(CommonTest, PathsLongerThanTheirBufferAreCutSafely) {
    // The prefix cs/common/ takes 10 characters, so 53 of these 200 remain in a path of 63. The
    // cut falls at the end and the folder stays whole.
    const std::string longName(200, 'a');
    const std::string common = Common::getLayoutDirCommon(longName);
    EXPECT_EQ(common.size(), 63u);
    EXPECT_EQ(common.substr(0, 10), "cs/common/");
    EXPECT_EQ(Common::getLayoutDirLanguage(longName).size(), 63u);
    // 63 characters exactly still fit.
    const std::string fits(63 - 10, 'b');
    EXPECT_EQ(Common::getLayoutDirCommon(fits), "cs/common/" + fits);
}

TEST_F(CommonTest, AnalyticsReachTheHost) {
    GoogleAnalyticsTracker::setup({"UA-XXXXXXXX-Y"});
    // The settings are kept in the tracker itself and can be read back without a host call.
    EXPECT_EQ(GoogleAnalyticsTracker::data().trackingId, "UA-XXXXXXXX-Y");
    EXPECT_TRUE(host_.calls().empty()) << "set-up does not call the host";

    Common::analyticsSendScreen("GameScene");
    Common::analyticsSendEvent("GameCount", "TapCount", "12", 1);
    // A category beyond the limit is shortened, and the event is still sent.
    Common::analyticsSendEvent(std::string(300, 'c'), "a", "l", 3);
    ASSERT_EQ(host_.screens(), std::vector<std::string>{"GameScene"});
    ASSERT_EQ(host_.events().size(), 2u);
    EXPECT_EQ(host_.events()[0], (testsupport::AnalyticsEvent{"GameCount", "TapCount", "12", 1}));
    EXPECT_EQ(host_.events()[1].category, std::string(127, 'c')) << "categories are cut at 127 bytes";
}

// Uses its own world instead of the fixture, because the search path has to be in the options
// before the world is made.
TEST(CommonStringsTest, ATextComesFromTheLanguagesStringsFileAndAMissingOneIsEmptyAndLogged) {
    // Declared before the world and so destroyed after it, which keeps the folder object alive as
    // long as the world may read from it.
    engine::TemporaryFolder content("hb-strings");
    // The folder has to carry the name of the language in use; with none stored that is zh-Hans.
    std::filesystem::create_directories(content.path() / "text/zh-Hans");
    testsupport::writeFile(content.file("text/zh-Hans/strings.xml"),
                           "<plist version=\"1.0\"><dict><key>appFinishDialogTitle</key><string>退出</string>"
                           "</dict></plist>");
    engine::headless::DriverOptions options;
    options.searchPaths = {content.path().string()};
    testsupport::TestWorld world{testsupport::TestWorld::headless(options)};
    EXPECT_EQ(Common::getStringsText("appFinishDialogTitle"), "退出");
    // This key is not in the file. The caller gets an empty text and no failure, and the log line
    // names both the key and the file that was searched.
    EXPECT_EQ(Common::getStringsText("appFinishDialogMessage"), "");
    EXPECT_TRUE(world.log().hasWarning("no text \"appFinishDialogMessage\" in text/zh-Hans/strings.xml"))
        << world.log().all();
}

TEST_F(CommonTest, DefaultsCreateMissingKeysAndKeepExistingOnes) {
    // Three keys get values that differ from their defaults, so any overwriting would show.
    store().setInteger("appStartCount", 41);
    store().setBinary("PASD", engine::Bytes{1, 2, 3});
    store().setBool("isDisableReviewDialog", true);
    app::giveKeyValueDefaults();

    EXPECT_EQ(store().getBinary("PASD", {}), (engine::Bytes{1, 2, 3}));
    // PASDV2 was missing and is created as binary data, whereas PASDV3 must stay absent after the
    // defaults have run.
    EXPECT_EQ(store().typeOf("PASDV2"), engine::ValueType::Binary);
    EXPECT_FALSE(store().contains("PASDV3"));
    EXPECT_EQ(store().getInteger("appStartCount", 0), 41);
    EXPECT_TRUE(store().getBool("isDisableReviewDialog", false));
    // This host offers no language the game knows, so the defaults store -1.
    EXPECT_EQ(store().getInteger("debugLanguageType", 0), -1);
    for (const char* key : {"resetSaveCount", "appPreviousTime", "appRestartDays", "interstitialLoadCount",
                            "reviewDialogWaitCount"}) {
        // Type and value are both checked. With 99 as the fallback, a 0 can only have come from
        // the store.
        EXPECT_EQ(store().typeOf(key), engine::ValueType::Integer) << key;
        EXPECT_EQ(store().getInteger(key, 99), 0) << key;
    }
    // Three keys set above, then PASDV2, debugLanguageType and the five counters: ten in all. A
    // new default key has to be counted here.
    EXPECT_EQ(store().keys().size(), 10u);
}

TEST_F(CommonTest, TheFirstStartCountsFromTheEpoch) {
    app::giveKeyValueDefaults();
    // The defaults left appPreviousTime at 0, so the days are counted from 1970: 1700000000 /
    // 86400 is 19675.9, and the whole days are 19675.
    app::countAppStart();
    EXPECT_EQ(store().getInteger("appStartCount", 0), 1);
    EXPECT_EQ(store().getInteger("appPreviousTime", 0), 1'700'000'000);
    EXPECT_EQ(store().getInteger("appRestartDays", -1), 19675);
    ASSERT_EQ(host_.events().size(), 3u);
    EXPECT_EQ(host_.events()[0], (testsupport::AnalyticsEvent{"Language", "FirstStart", "zh-Hans", 1}));
    EXPECT_EQ(host_.events()[1], (testsupport::AnalyticsEvent{"AppCount", "StartCount", "1", 1}));
    EXPECT_EQ(host_.events()[2], (testsupport::AnalyticsEvent{"AppCount", "RestartDays", "19675", 1}));
}

TEST_F(CommonTest, LaterStartsCountCalendarDaysSinceThePreviousStart) {
    // Runs without the defaults, so counting also has to cope with keys that do not exist yet.
    app::countAppStart();
    // 22:13:20 plus two hours crosses one UTC midnight.
    clock_->advance(2 * 3600);
    app::countAppStart();
    EXPECT_EQ(store().getInteger("appStartCount", 0), 2);
    // Only 7200 seconds have passed, but the second start falls on the next UTC date, and dates
    // are what is compared. Dividing the seconds by a day would give 0.
    EXPECT_EQ(store().getInteger("appRestartDays", -1), 1);
    clock_->advance(3600);
    app::countAppStart();
    EXPECT_EQ(store().getInteger("appStartCount", 0), 3);
    // 01:13:20 is on the same date as the start before it, so the result is 0. Measured from the
    // first start it would be 1, which shows that the previous time is renewed at each start.
    EXPECT_EQ(store().getInteger("appRestartDays", -1), 0);
    EXPECT_EQ(host_.events().back(), (testsupport::AnalyticsEvent{"AppCount", "RestartDays", "0", 1}));
}

}  // namespace

// The records screen on a bare scene: date and day count, gallery, records, closing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <string>

#include "engine/files/FileUtils.h"
#include "menus/RecordLayer.h"
#include "model/GameData.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/ScreenWorld.h"

namespace {

constexpr long kDay = 86400;
// 2023-11-14 22:13:20 UTC, the clock's start in every test world.
constexpr long kNow = 1'700'000'000;
// Whole-number division drops the part of the day already gone: 1700000000 / 86400 gives 19675,
// and times 86400 that is 1699920000, which is 80000 seconds, or 22:13:20, before kNow.
constexpr long kMidnightBeforeNow = kNow / kDay * kDay;

// Sets the process's time zone for one test and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The old value is copied because the pointer from getenv may no longer hold it after
        // setenv.
        if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
        setenv("TZ", zone, 1);
        // Makes the C library take up the new zone; the destructor does the same after restoring
        // the old one.
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set before is removed again rather than left behind as an empty
        // string.
        if (hadOld_) setenv("TZ", old_.c_str(), 1); else unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    // Tells a variable that was unset from one that was set but empty.
    bool hadOld_ = false;
};

// Each test sets the record, the clock or the zone first and then calls open(), whose screen
// already shows the finished texts.
class RecordLayerTest : public testsupport::ScreenWorld {
protected:
    // Nothing bought, not even cat 0, so the gallery starts empty.
    RecordLayerTest() { world.freshRecord(); }
    RecordLayer* open() { return showOpened(RecordLayer::create()); }
};

TEST_F(RecordLayerTest, DayCountCountsMidnightsOfTheShownCalendarFromDayOneAndStopsAt999) {
    struct Case {
        const char* what;
        const char* zone;
        long startTime;
        long now;
        const char* days;
    };
    constexpr long kHour = 3600;
    // The start day counts as day 1, so 998 midnights give 999, the highest number shown. In these
    // zone strings the sign is reversed: JST-9 is nine hours ahead of UTC and EST5 five behind. So
    // 14:00 and 16:00 UTC are 23:00 and 01:00 in Tokyo, which makes 2 days, while 22:00 and 02:00
    // UTC are 17:00 and 21:00 in New York, one and the same day.
    const Case cases[] = {
        {"started right now", "UTC0", kNow, kNow, "1"},
        {"started earlier the same day", "UTC0", kMidnightBeforeNow, kNow, "1"},
        {"one second before the last midnight", "UTC0", kMidnightBeforeNow - 1, kNow, "2"},
        {"998 midnights back", "UTC0", kNow - 998 * kDay, kNow, "999"},
        {"1000 days back", "UTC0", kNow - 1000 * kDay, kNow, "999"},
        {"in the future (clock set back)", "UTC0", kNow + 3 * kDay, kNow, "1"},
        // East of UTC: 07:00 and 11:00 of one Tokyo day lie on both sides of a UTC midnight.
        {"one Tokyo day across a UTC midnight", "JST-9", kMidnightBeforeNow - 2 * kHour,
         kMidnightBeforeNow + 2 * kHour, "1"},
        {"across a Tokyo midnight within one UTC day", "JST-9", kMidnightBeforeNow + 14 * kHour,
         kMidnightBeforeNow + 16 * kHour, "2"},
        // West of UTC the same the other way round.
        {"one New York day across a UTC midnight", "EST5", kMidnightBeforeNow - 2 * kHour,
         kMidnightBeforeNow + 2 * kHour, "1"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the old zone is back before the next case sets its
        // own.
        TimeZone zone(c.zone);
        world.clock().set(static_cast<double>(c.now));
        world.record().record.startTime = static_cast<std::uint32_t>(c.startTime);
        RecordLayer* layer = open();
        EXPECT_EQ(text("text_value_2"), c.days) << c.what;
        layer->removeFromParent();
    }
}

TEST_F(RecordLayerTest, StartDateIsTheLocalCalendarDate) {
    TimeZone tokyo("JST-9");  // UTC+9: 22:13 UTC is already the next day there
    world.record().record.startTime = static_cast<std::uint32_t>(kNow);
    open();
    EXPECT_EQ(text("text_value_1_y"), "2023");
    EXPECT_EQ(text("text_value_1_m"), "11");
    EXPECT_EQ(text("text_value_1_d"), "15");
}

TEST_F(RecordLayerTest, PlayFirstStartedAfter2038ShowsItsDateAndDays) {
    TimeZone utc("UTC0");
    constexpr std::uint32_t kStart = 2'200'000'000u;  // 2039-09-18 23:06:40 UTC, past 32 signed bits
    world.record().record.startTime = kStart;
    // Five full days after the start, which shows as 6 because the start day is day 1.
    world.clock().set(static_cast<double>(kStart) + 5 * kDay);
    open();
    EXPECT_EQ(text("text_value_1_y"), "2039");
    // Months are padded to two digits.
    EXPECT_EQ(text("text_value_1_m"), "09");
    EXPECT_EQ(text("text_value_1_d"), "18");
    EXPECT_EQ(text("text_value_2"), "6");
}

TEST_F(RecordLayerTest, RecordsShowWithThousandsSeparators) {
    GameData::RecordData& record = world.record().record;
    record.tapCountTotal = BigInt(1234567);
    record.kindOneHairballTotal = BigInt(0);
    // Built from a string because 24 digits do not fit a 64-bit integer.
    record.hairballTotal = BigInt("123456789012345678901234");
    // 999 and 1000 sit on either side of the first separator.
    record.hairballMax = BigInt(999);
    record.tapProduction = BigInt(1000);
    // The minus sign must not count as a digit when the groups of three are formed.
    record.autoProduction = BigInt(-2500);
    open();
    EXPECT_EQ(text("text_value_5"), "1,234,567");
    EXPECT_EQ(text("text_value_6"), "0");
    EXPECT_EQ(text("text_value_7"), "123,456,789,012,345,678,901,234");
    EXPECT_EQ(text("text_value_8"), "999");
    EXPECT_EQ(text("text_value_9"), "1,000");
    EXPECT_EQ(text("text_value_10"), "-2,500");
}

TEST_F(RecordLayerTest, GalleryShowsBoughtCatsAndOpenedStoriesOnly) {
    RecordLayer* first = open();
    // The layout's own pictures serve as the reference for "not shown"; the loop expects the same
    // one on all 15 icons of a kind.
    const std::string layoutCat = picture("cat_icon_1");
    const std::string layoutStory = picture("story_icon_1");
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(picture("cat_icon_" + std::to_string(n)), layoutCat) << "nothing bought: the layout's icon " << n;
        EXPECT_EQ(picture("story_icon_" + std::to_string(n)), layoutStory) << n;
    }
    // The first screen goes away so that the lookups below find the second one, which is opened
    // after the data has changed.
    first->removeFromParent();

    getCatData(0).isUnlocked = true;
    getCatData(14).isUnlocked = true;
    // Data indexes count from 0 and icon nodes from 1, so story index 2 fills story_icon_3 and its
    // neighbours keep the layout's picture.
    getStoryData(2).isOpened = true;
    open();
    EXPECT_EQ(picture("cat_icon_1"), "image_ext/ui/icon_cat_mini/cat05.png") << "cat index 0 is cat 05";
    EXPECT_NE(picture("cat_icon_15"), layoutCat);
    EXPECT_EQ(picture("cat_icon_2"), layoutCat);
    EXPECT_EQ(picture("story_icon_3"), "image_ext/story/mini/story03.png");
    EXPECT_EQ(picture("story_icon_1"), layoutStory);
    EXPECT_EQ(picture("story_icon_4"), layoutStory);
}

TEST_F(RecordLayerTest, AMissingIconNodeIsLoggedOnceAndTheScreenGoesOn) {
    const std::string path = "cs/zh-Hans/record_layer.csb";
    const std::string layout = driver.director().getFileUtils().getStringFromFile(path);
    // Cuts the line that declares the sprite out of the layout text and leaves the other nodes as
    // they are.
    writeContent(path, std::regex_replace(layout, std::regex(R"(\n *<Sprite name="cat_icon_3"[^\n]*)"), ""));
    // Cat index 2 belongs to the removed node and index 3 to the one after it, so the test sees
    // both the logged gap and that filling goes on past it.
    getCatData(2).isUnlocked = true;
    getCatData(3).isUnlocked = true;
    world.record().record.tapCountTotal = BigInt(5000);
    open();
    EXPECT_EQ(world.log().countContaining("cat_icon_3"), 1) << world.log().all();
    EXPECT_EQ(world.log().countContaining(path), 1) << "the file is named";
    EXPECT_EQ(picture("cat_icon_4"), "image_ext/ui/icon_cat_mini/cat03.png");
    EXPECT_EQ(text("text_value_5"), "5,000");
}

TEST_F(RecordLayerTest, BackClosesOnceWithTheButtonSoundAndHidesSharing) {
    int closed = 0;
    RecordLayer* layer = RecordLayer::create();
    // Set before the screen is shown, as a caller would do; the count catches a press that closes
    // twice.
    layer->setCloseCallback([&] { ++closed; });
    showOpened(layer);
    EXPECT_EQ(world.host().screens(), std::vector<std::string>{"Record"});
    EXPECT_FALSE(shows("button_facebook"));
    EXPECT_FALSE(shows("button_twitter"));
    // Keeps the layer alive after it removes itself, so that its parent can be checked.
    engine::RefPtr<RecordLayer> held(layer);
    ASSERT_TRUE(press("button_back"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(layer->getParent(), nullptr) << "removed itself";
    EXPECT_EQ(effectCount("sound/se/tap.wav"), 1);
}

}  // namespace

// The cat's animations: reading the table and cutting its rates into slices, then the sequence
// the cat plays in the room (start entry, loops, touches, out-animations, tables by the room's
// state) with its cries and grooming.

#include "support/GameSceneFixture.h"

#include <climits>
#include <set>

#include "engine/layout/Timeline.h"
#include "scene/CatAnimationTable.h"
#include "util/SimpleXmlParser.h"

namespace {

using scenetest::GameSceneFixture;

CatAnimationTable tableFrom(const std::string& body) {
    util::SimpleXmlParser parser;
    EXPECT_TRUE(parser.loadXmlText("<cat_animation><animation>" + body + "</animation></cat_animation>", "test"));
    return CatAnimationTable::fromXml(parser, "test.xml");
}

// `anims` is text already built by anim(), joined with + for several; `extra` lands between the
// rate and the animations.
std::string info(int rate, const std::string& anims, const std::string& extra = "") {
    return "<animInfo><animInfoRate>" + std::to_string(rate) + "</animInfoRate>" + extra + anims + "</animInfo>";
}

std::string anim(const std::string& name, int rate) {
    return "<anim><name>" + name + "</name><rate>" + std::to_string(rate) + "</rate></anim>";
}

TEST(CatAnimationTableTest, RatesAreCutFromAHundredDownAndEntriesPastTheSumNeverDrawn) {
    const CatAnimationTable table = tableFrom("<table><AnimInfoList>" + info(58, anim("a", 100)) +
                                              info(29, anim("b", 60) + anim("c", 50)) + info(13, anim("d", 100)) +
                                              info(5, anim("e", 100)) + "</AnimInfoList></table>");
    ASSERT_EQ(table.tables.size(), 1u);
    const auto& infos = table.tables[0].animInfos;
    ASSERT_EQ(infos.size(), 4u);
    struct Slice {
        int lower, upper;
    };
    // Each entry takes its rate off the top of what is left: 58 gets 43 to 100, 29 gets 14 to 42
    // and 13 gets 1 to 13. Nothing remains for the fourth, whose lower bound stops at 1 above an
    // upper bound of 0, an empty slice that no draw can match.
    const Slice expected[] = {{43, 100}, {14, 42}, {1, 13}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(infos[i].lower, expected[i].lower) << "entry " << i;
        EXPECT_EQ(infos[i].upper, expected[i].upper) << "entry " << i;
    }
    std::set<std::string> drawn;
    // Going through all 100 draws keeps chance out of the test. The result is dereferenced
    // unchecked, so this also relies on the slices leaving no gap.
    for (int r = 1; r <= 100; ++r) drawn.insert(pickAnimInfo(infos, r)->anims.front().name);
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "d"})) << "the entry past 100 is never drawn";
    // Inside an entry the same cut: 60 then the 40 left of 50.
    EXPECT_EQ(pickAnim(infos[1], 41)->name, "b");
    // 40 and 1 are the two ends of c's slice, which is 40 wide although its rate asks for 50.
    EXPECT_EQ(pickAnim(infos[1], 40)->name, "c");
    EXPECT_EQ(pickAnim(infos[1], 1)->name, "c");
}

TEST(CatAnimationTableTest, DefaultsClampsAndTheFollowingSiblingsCountAsTables) {
    const CatAnimationTable table = tableFrom(
        "<start><AnimInfoList><animInfo><loopContinueRate>250</loopContinueRate>"
        "<anim><name>x</name><emotionRate>-3</emotionRate></anim></animInfo></AnimInfoList></start>"
        "<table><hairballsMin>150</hairballsMin><AnimInfoList>" + info(100, anim("deep", 100)) + "</AnimInfoList></table>"
        "<other><lastTapTimeMax>3</lastTapTimeMax><AnimInfoList>" + info(100, anim("tapped", 100)) +
        "</AnimInfoList></other>");
    ASSERT_EQ(table.start.size(), 1u);
    const CatAnimInfo& start = table.start[0];
    // 250 is cut to 100, and the emotionRate of -3 below is raised to 0.
    EXPECT_EQ(start.loopContinueRate, 100);
    EXPECT_EQ(start.anims[0].emotionRate, 0);
    EXPECT_EQ(start.upper, 100);
    EXPECT_EQ(start.lower, 100) << "animInfoRate defaults to 1";
    // A lower bound is the previous one less the rate, starting from 101. A first rate of 0 would
    // leave 101, so the clamp gives that animation the draw 100.
    EXPECT_EQ(start.anims[0].lower, 100) << "rate defaults to 0: 101 clamps to 100";
    EXPECT_EQ(start.anims[0].upper, 100);

    ASSERT_EQ(table.tables.size(), 2u) << "a sibling of another name is a table too";
    // The first argument is held against hairballsMin and the second against lastTapTimeMax, both
    // limits included: 150 meets the minimum of 150 and 3.0 the maximum of 3. The first table
    // names no time limit, so 999 seconds fit it.
    EXPECT_EQ(table.findTable(150, 999.0), &table.tables[0]);
    EXPECT_EQ(table.findTable(10, 3.0), &table.tables[1]);
    EXPECT_EQ(table.findTable(10, 3.5), nullptr) << "seconds are not rounded down";
    EXPECT_EQ(table.findTable(149, 4.0), nullptr);
}

TEST(CatAnimationTableTest, AnEntryWithoutAnimationsIsLoggedAndLeftOut) {
    engine::headless::LogCapture log;
    const CatAnimationTable table =
        tableFrom("<table><AnimInfoList>" + info(50, "") + info(50, anim("b", 100)) + "</AnimInfoList></table>");
    ASSERT_EQ(table.tables[0].animInfos.size(), 1u);
    // The entry left out still uses up 51 to 100, so b stays at 1 to 50 instead of moving up. A
    // draw of 80 falls into that gap and gives null, which a caller of pickAnimInfo has to expect.
    EXPECT_EQ(table.tables[0].animInfos[0].lower, 1) << "the others keep the slices the file gives";
    EXPECT_EQ(table.tables[0].animInfos[0].upper, 50);
    EXPECT_EQ(pickAnimInfo(table.tables[0].animInfos, 80), nullptr);
    EXPECT_TRUE(log.contains("test.xml: animInfo 0 has no anim"));
}

TEST(CatCryTest, TheCryFollowsTheAnimationAndTheCatsVoice) {
    struct Case {
        const char* animation;
        int catNo;
        const char* sound;
    };
    // The animation chooses joy, relax or sleep_joy, and the cat's number may add a suffix:
    // _kitten for 1, _fat for 6, _jb for 13 in these cases. An animation without a cry gives an
    // empty path.
    for (const Case c : {Case{"idol_joy", 1, "sound/se/cat_cry_joy_kitten.wav"},
                         Case{"idol_relax", 3, "sound/se/cat_cry_relax.wav"},
                         Case{"sleep_joy", 6, "sound/se/cat_cry_sleep_joy_fat.wav"},
                         Case{"idol_joy", 13, "sound/se/cat_cry_joy_jb.wav"},
                         Case{"idol_relax", 15, "sound/se/cat_cry_relax.wav"}, Case{"yawn", 1, ""},
                         Case{"sleep_loop", 6, ""}}) {
        EXPECT_EQ(catCrySoundPath(c.animation, c.catNo), c.sound) << c.animation << " of cat " << c.catNo;
    }
}

TEST(CatAnimationTableTest, ANegativeRateIsLoggedAndReadAsZeroSoNoDrawHasTwoOwners) {
    // Taken as it stands, -13 would give the next entry 63 to 51 again, and the int range's
    // bottom would overflow the cut.
    for (const int negative : {-13, INT_MIN}) {
        engine::headless::LogCapture log;
        const CatAnimationTable table = tableFrom(
            "<table><AnimInfoList>" + info(50, anim("a", 100)) + info(negative, anim("b", 100)) +
            info(30, anim("c", 100)) + info(40, anim("d", 70) + anim("e", negative) + anim("f", 30)) +
            "</AnimInfoList></table>");
        const auto& infos = table.tables[0].animInfos;
        ASSERT_EQ(infos.size(), 4u) << negative;
        struct Slice {
            int lower, upper;
        };
        // With the negative rate read as 0, the second entry is the empty slice 51 to 50 and the
        // third goes on from 50 down to 21. The last asks for 40 but gets the 20 left.
        const Slice expected[] = {{51, 100}, {51, 50}, {21, 50}, {1, 20}};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(infos[i].lower, expected[i].lower) << negative << ", entry " << i;
            EXPECT_EQ(infos[i].upper, expected[i].upper) << negative << ", entry " << i;
        }
        // The same cut among the animations of the last entry: 70 gives 31 to 100, the zero an
        // empty 31 to 30, and 30 the rest.
        const Slice inner[] = {{31, 100}, {31, 30}, {1, 30}};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(infos[3].anims[i].lower, inner[i].lower) << negative << ", anim " << i;
            EXPECT_EQ(infos[3].anims[i].upper, inner[i].upper) << negative << ", anim " << i;
        }
        EXPECT_EQ(pickAnimInfo(infos, 40)->anims.front().name, "c") << negative;
        // The entry's rate and the animation's rate are reported separately, each under its own
        // tag name.
        EXPECT_TRUE(log.contains("test.xml: line 1: animInfoRate is " + std::to_string(negative) + ", below 0"))
            << negative;
        EXPECT_TRUE(log.contains("test.xml: line 1: rate is " + std::to_string(negative) + ", below 0")) << negative;
    }
}

class CatInRoomTest : public GameSceneFixture {
protected:
    CatInRoomTest() : GameSceneFixture({HB_TEST_DATA_DIR}) {}

    // Dereferences the slot unchecked, so call it only once startGame() has put a cat in the room.
    const CatSlot& cat() const { return *room->getCurrentCatSlot(); }
    // The animations played, in order, over `seconds` (each name once per start).
    std::vector<std::string> playedOver(double seconds) {
        // Samples the cat once a frame, before the step, so the first name is the animation
        // already in progress at the call. A new start shows as another name or another loop
        // count; the count is what tells a repetition from the same animation still playing.
        std::vector<std::string> names;
        int lastLoop = -1;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            const std::string& name = cat().getAnimationName();
            if (names.empty() || names.back() != name || cat().getLoopCount() != lastLoop) names.push_back(name);
            lastLoop = cat().getLoopCount();
            driver.step();
        }
        return names;
    }
    void startWithStatus(int status) {
        // The status has to be set before startGame(), which chooses the start entry by it. The
        // automatic hairballs are stopped because the number on the floor decides which table
        // fits.
        getCatData(0).status = status;
        startGame();
        stopAutomaticHairballs();
    }
};

TEST_F(CatInRoomTest, TheStatusPicksTheFirstAnimation) {
    startWithStatus(0);
    EXPECT_EQ(cat().getAnimationName(), "idol_joy");
    EXPECT_TRUE(cat().isEmotion());
    EXPECT_TRUE(cat().getCatRoot()->getChildByName("emotion")->isVisible());
    EXPECT_EQ(cat().getTimeline()->getCurrentAnimationName(), "idol_joy");
    driver.advance(0.5);
    EXPECT_EQ(effectsPlayed("sound/se/cat_cry_joy.wav"), 1) << "cat 05 cries in the plain voice";
    driver.advance(1.0);
    EXPECT_EQ(cat().getAnimationName(), "idol_look") << "then a table that fits an empty room";
    EXPECT_FALSE(cat().getCatRoot()->getChildByName("emotion")->isVisible());
}

TEST_F(CatInRoomTest, AStatusPastTheStartListTakesItsLastEntryAndIsLogged) {
    startWithStatus(9);
    EXPECT_EQ(cat().getAnimationName(), "idol_relax") << "entry 3 begins with its first anim";
    EXPECT_TRUE(world.log().contains("no start entry for status 9"));
}

TEST_F(CatInRoomTest, ALoopRunsUntilATouchThenLeavesThroughItsOutAnimation) {
    startWithStatus(1);
    std::vector<std::string> played = playedOver(9.0);
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(played[0], "sleep_in");
    // Each repetition of the loop is an entry of its own here, since its loop count differs from
    // the last.
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_EQ(played[i], "sleep_loop") << i;
    EXPECT_GE(cat().getLoopCount(), 3);

    driver.touchDown({360, 250});
    for (float x = 360; x <= 600; x += 20) {  // a stroke over the floor touches the cat too
        driver.touchMove({x, 250});
        driver.step();
    }
    driver.touchUp({600, 250});
    // The touch is only noted at this point; the animation changes when the running loop is over,
    // as the list below shows.
    EXPECT_TRUE(cat().isTouched());
    played = playedOver(4.0);
    EXPECT_EQ(played.front(), "sleep_loop") << "the loop in progress plays to its end";
    ASSERT_GE(played.size(), 3u);
    EXPECT_EQ(played[1], "sleep_out");
    EXPECT_EQ(played[2], "idol_look");
}

TEST_F(CatInRoomTest, WithoutAnInAnimationTheFirstAnimPlaysThenTheOutAnimation) {
    startWithStatus(2);
    const std::vector<std::string> played = playedOver(6.0);
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ(played[0], "yawn");
    // The second "yawn" is a new turn, told apart by the loop count alone.
    EXPECT_EQ(played[1], "yawn") << "one repetition at least";
    EXPECT_EQ(played[2], "idol_relax");
    EXPECT_EQ(played[3], "idol_look");
}

TEST_F(CatInRoomTest, TheCatCriesOnlyInItsFirstTwoTurns) {
    startWithStatus(3);
    // Long enough for the loop count to reach 4, so a cry on every turn would give more than the
    // two expected.
    driver.advance(2.0 * 5 + 0.5);
    EXPECT_GE(cat().getLoopCount(), 4);
    EXPECT_EQ(effectsPlayed("sound/se/cat_cry_relax.wav"), 2);
}

TEST_F(CatInRoomTest, AFullRoomTableMakesTheCatGroomAndShedHairballs) {
    // Stored before the start, so the three hairballs already lie on the floor when the first
    // table is chosen after the start animation.
    storeHairballs(3, BigInt(1));
    startWithStatus(0);
    driver.advance(1.05);
    EXPECT_EQ(cat().getAnimationName(), "arm_grooming") << "3 hairballs: the first table";
    driver.advance(0.55);
    const int first = countOfKind(Hairball::Kind::Grooming);
    EXPECT_EQ(first, 1) << "the first at the grooming event";
    driver.advance(3.0);
    const int all = countOfKind(Hairball::Kind::Grooming);
    // A range, because the animation drawn next may differ and the sampling time falls between
    // events.
    EXPECT_GE(all, 5);
    EXPECT_LE(all, 6);
    for (const auto& h : room->getHairballPool().hairballs()) {
        if (h->getKind() == Hairball::Kind::Grooming) {
            // Integer division accepts frames 50 to 59, the tens matching the current cat, number
            // 05.
            EXPECT_EQ(h->getFrameId() / 10, 5);
        }
    }
    EXPECT_NE(cat().getAnimationName(), "stretch") << "an entry past the sum of 100";
}

}  // namespace

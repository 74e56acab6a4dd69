// Hairballs that come by themselves: the automatic tick, the time away, and the limits on both;
// what the scene keeps when the app goes away and what it does on return.

#include <algorithm>

#include "support/GameSceneFixture.h"

#include "model/EffectRates.h"
#include "util/AudioManager.h"

namespace {

using scenetest::GameSceneFixture;

// These tests put stored hairballs, stocks and times into the game data, start or launch the game,
// advance the manual clock and count what the room then holds. Data the room reads at its start
// has to be written before startGame(), while tests that leave and return mostly use launchGame(),
// so that the app's own lifecycle handling runs. Many of them stop the automatic tick, which would
// otherwise add hairballs at 30 s and blur the counts. The cat may groom by itself at any moment,
// so several checks are bounds or sums over kinds.
class RoomProductionTest : public GameSceneFixture {};

TEST_F(RoomProductionTest, EveryThirtySecondsTwentyHairballsSlideInOneEveryTwentiethSecond) {
    startGame();
    driver.advance(29.9);
    EXPECT_EQ(countOfKind(Hairball::Kind::Automatic), 0);
    // 29.9 + 0.12 = 30.02 s, just past the tick. The twentieth hairball follows the first by 19 ×
    // 0.05 = 0.95 s, so the further second below is enough for the whole batch.
    driver.advance(0.12);
    EXPECT_EQ(countOfKind(Hairball::Kind::Automatic), 1) << "the first at once";
    driver.advance(1.0);
    EXPECT_EQ(countOfKind(Hairball::Kind::Automatic), 20);
    const BigInt expected = calcAutoProduction();
    for (const auto& h : room->getHairballPool().hairballs()) {
        if (h->getKind() != Hairball::Kind::Automatic) continue;  // the cat may groom meanwhile
        EXPECT_EQ(h->getValue(), expected);
        EXPECT_EQ(h->getState(), Hairball::State::OnFloor) << "gatherable while sliding";
    }
}

TEST_F(RoomProductionTest, TheTickFillsTheRoomUpTo200AndNoFurther) {
    struct Case {
        int stored;
        int added;
    };
    // A tick brings 20: from 190 that would make 210, so only 10 fit. At 200 nothing fits, and a
    // room already at 230 gets none but loses none either.
    for (const Case c : {Case{190, 10}, Case{200, 0}, Case{230, 0}}) {
        SCOPED_TRACE(c.stored);
        newPlayer();
        storeHairballs(c.stored, BigInt(1));
        startGame();
        driver.advance(31.5);
        // A grooming cat may take some of the room's places first; together they stop at 200.
        EXPECT_EQ(room->getActiveHairballCount(), std::max(c.stored, 200));
        // Stored hairballs are of the automatic kind by default and have to be subtracted. The
        // check is an upper bound because groomed hairballs can take places the tick would have
        // filled.
        EXPECT_LE(countOfKind(Hairball::Kind::Automatic) - c.stored, c.added);
    }
}

TEST_F(RoomProductionTest, TapsProduceBeyond200UntilThePoolOf256IsFull) {
    storeHairballs(250, BigInt(1));
    // A boosted tap throws four: 250 becomes 254, and the second tap finds only two free places
    // and ends at 256.
    data().rules.isBoost = true;
    startGame();
    stopAutomaticHairballs();
    driver.tap(catCentre());
    EXPECT_EQ(room->getActiveHairballCount(), 254);
    driver.tap(catCentre());
    EXPECT_EQ(room->getActiveHairballCount(), 256);
    EXPECT_EQ(room->getHairballPool().size(), 256) << "the pool never grows past 256";
}

TEST_F(RoomProductionTest, ComingBackAfterThreeHoursBringsAtMost200AtEightTenthsOfTheValue) {
    struct Case {
        double away;
        int stored;
        int expected;
    };
    // 30 s per interval, 5/9 of a hairball each, at most 360 intervals, never above 200 active.
    for (const Case c : {Case{29, 0, 0}, Case{-500, 0, 0}, Case{60, 0, 1}, Case{10800, 150, 200},
                         Case{86400, 0, 200}, Case{10800, 0, 200}}) {
        SCOPED_TRACE(testing::Message() << c.away << " s away, " << c.stored << " in the room");
        newPlayer();
        storeHairballs(c.stored, BigInt(1));
        // For the case of -500 the suspend time lies in the future, as after the clock was set
        // back, and it must bring nothing.
        data().suspendTime = driver.clock().now() - c.away;
        startGame();
        stopAutomaticHairballs();
        // 200 hairballs at one every 0.05 s need 10 s to come in, so 12 s cover the largest batch.
        driver.advance(12.0);
        if (c.expected == 200) {
            // A full room: the cat's grooming meanwhile may take some of the places.
            EXPECT_EQ(room->getActiveHairballCount(), 200);
            EXPECT_EQ(countOfKind(Hairball::Kind::Resume) + countOfKind(Hairball::Kind::Grooming), 200 - c.stored);
        } else {
            EXPECT_EQ(countOfKind(Hairball::Kind::Resume), c.expected);
        }
    }
    // Multiplying before dividing keeps the whole-number division from losing more than the final
    // fraction: for 7 it gives 56 / 10 = 5, where dividing first would give 0.
    const BigInt auto10 = calcAutoProduction() * 8 / BigInt(10);
    int resumed = 0;
    // The room still holds the last case of the loop, 10800 s away with nothing stored, so up to
    // 200 returned hairballs are looked at. The bound of 188 below leaves 12 places to grooming.
    for (const auto& h : room->getHairballPool().hairballs()) {
        if (h->getKind() != Hairball::Kind::Resume) continue;
        EXPECT_EQ(h->getValue(), auto10);
        ++resumed;
    }
    EXPECT_GE(resumed, 188) << "all but what two groomings took";
}

TEST_F(RoomProductionTest, BatchesSideBySideNeverFillTheRoomPast200) {
    launchGame();
    driver.advance(25.0);
    // The return begins at 25 s, so about 100 of its hairballs are in when the tick comes 5 s
    // later. Both batches then compete for the remaining places, and each has to count what the
    // other has added.
    away(10800);  // its 200 come over 10 s, and the automatic tick at 30 s falls among them
    driver.advance(12.0);
    EXPECT_GT(countOfKind(Hairball::Kind::Automatic), 0) << "the tick came during the return";
    EXPECT_EQ(room->getActiveHairballCount(), 200);
}

// Each return's batch runs under a key of its own: a later one never cancels the rest of an
// earlier one still coming in.
TEST_F(RoomProductionTest, ASecondReturnDoesNotCutTheFirstReturnsHairballsShort) {
    launchGame();
    stopAutomaticHairballs();
    away(10800);  // 200 hairballs, one every 0.05 s
    // 3 s at 0.05 s each bring about 60 of the 200, which leaves most of the first batch pending
    // when the app goes away again.
    driver.advance(3.0);
    ASSERT_LT(room->getActiveHairballCount(), 100) << "the first batch is still coming in";
    // 120 s are four intervals, 4 × 5/9 = 2.2, hence two. If this return replaced the first batch,
    // the room would stop far below 200.
    away(120);  // two more
    driver.advance(12.0);
    EXPECT_EQ(room->getActiveHairballCount(), 200) << "all of the first batch, up to the cap";
}

TEST_F(RoomProductionTest, TheHairballsOfTheRoomSurviveTheAppGoingAway) {
    launchGame();
    stopAutomaticHairballs();
    driver.tap(catCentre());
    driver.tap(catCentre());
    const int thrown = room->getActiveHairballCount();
    // Two taps of at least three hairballs each.
    ASSERT_GE(thrown, 6);
    driver.advance(1.5);
    driver.enterBackground();
    EXPECT_EQ(data().hairballNum, thrown);
    for (int i = 0; i < thrown; ++i) {
        EXPECT_EQ(data().hairballs[std::size_t(i)].kind, int(Hairball::Kind::Tap));
        // The saved param carries the cat number in its tens, so the division drops the last
        // digit: 51 belongs to cat number 5.
        EXPECT_EQ(data().hairballs[std::size_t(i)].param / 10, getCurrentCatNo());
    }

    // A new start lays them out again.
    startGame();
    EXPECT_EQ(room->getActiveHairballCount(), thrown);
    // The floor count equals the active count, so none of the restored hairballs is in flight or
    // left out.
    EXPECT_EQ(room->getFloorHairballCount(), thrown);
}

TEST_F(RoomProductionTest, ThePartFullRoomAsksToBeRemindedWhenItWillBeFull) {
    struct Case {
        int stored;
        bool notifications;
        int expectedDelay;  // -1: no reminder
    };
    // A hairball takes 30 × 9/5 = 54 s on average, and the delay is 54 s for each free place: 200
    // places give 10800, 100 give 5400 and one gives 54. A full room has nothing to wait for, and
    // neither has a player with notifications off.
    for (const Case c : {Case{0, true, 10800}, Case{100, true, 5400}, Case{199, true, 54}, Case{200, true, -1},
                         Case{100, false, -1}}) {
        SCOPED_TRACE(c.stored);
        // The host records calls across the cases, so a reminder from the case before would be
        // counted again.
        world.host().clear();
        newPlayer();
        launchGame();
        storeHairballs(c.stored, BigInt(1));
        // launchGame() puts the app's lifecycle in place with an empty room; this second scene is
        // the one that lays out the stored hairballs.
        startGame();
        stopAutomaticHairballs();
        data().setting.isNotification = c.notifications;
        driver.enterBackground();
        driver.enterForeground();
        int reminders = 0;
        for (const testsupport::HostCall& n : world.host().callsOf("sendLocalNotification")) {
            // Only notifications whose first argument is "1" are counted here. The recorded
            // arguments are strings, so the delay is compared as text.
            if (n.args[0] != "1") continue;
            ++reminders;
            EXPECT_EQ(n.args[1], std::to_string(c.expectedDelay));
            EXPECT_FALSE(n.args[3].empty()) << "a text from the strings file";
        }
        EXPECT_EQ(reminders, c.expectedDelay < 0 ? 0 : 1);
    }
}

TEST_F(RoomProductionTest, ABoostLastsThirtySecondsOfTimeInTheApp) {
    launchGame();
    stopAutomaticHairballs();
    data().rules.isBoost = true;
    data().rules.boostElapsedTime = 0;
    // The flag, the elapsed time and the timer are set together, so that the boost starts from
    // zero on all three.
    root->getRules().boostTimer.restart(0);
    driver.advance(10);
    away(3600);
    EXPECT_TRUE(data().rules.isBoost) << "time away does not count";
    EXPECT_NEAR(data().rules.boostElapsedTime, 10.0, 0.05);
    // 10 s before the absence and 19.8 s after it make 29.8 s, still within the boost; the 0.3 s
    // below carry it past 30. If the hour away counted, the boost would have ended on return.
    driver.advance(19.8);
    EXPECT_TRUE(data().rules.isBoost);
    driver.advance(0.3);
    EXPECT_FALSE(data().rules.isBoost);
}

TEST_F(RoomProductionTest, AfterALongAbsenceTheTapStockGainsAtMostAFullStockAndNeverPasses200) {
    struct Case {
        int stock;
        double away;
        int expected;
    };
    // Each whole interval of 30 s gives 20: 95 s hold three, so 60. 36000 s would give 24000 and
    // are cut at 200, and 29 s give nothing yet.
    for (const Case c : {Case{0, 36000, 200}, Case{150, 36000, 200}, Case{0, 95, 60}, Case{0, 29, 0}}) {
        SCOPED_TRACE(c.away);
        newPlayer();
        data().rules.tapHairballStock = c.stock;
        data().rules.tapRecoveryStartTime = driver.clock().now() - c.away;
        startGame();
        EXPECT_EQ(data().rules.tapHairballStock, c.expected);
        // The part of an interval already run is dropped: after a refill the next 20 come a
        // whole interval later.
        driver.advance(29.5);
        // The case of 29 s had no refill, so its interval runs on from the old start time and
        // completes within these 29.5 s, giving 20.
        EXPECT_EQ(data().rules.tapHairballStock, c.away >= 30 ? c.expected : 20);
    }
}

TEST_F(RoomProductionTest, TheNormalMusicComesBackWhenTheBoostMusicEnds) {
    startGame();
    EXPECT_NE(driver.backend().musicPath().find("sound/bgm/normal.wav"), std::string::npos);
    EXPECT_TRUE(driver.backend().musicLooping());
    util::AudioManager::getInstance()->playBGM("sound/bgm/boost.wav", false);
    root->getRules().isBoostMusicPlaying = true;
    // Ten frames with the boost music still playing show that the scene leaves it alone until it
    // has ended.
    driver.step(10);
    EXPECT_NE(driver.backend().musicPath().find("boost.wav"), std::string::npos);
    driver.backend().finishMusic();
    driver.step();
    EXPECT_NE(driver.backend().musicPath().find("normal.wav"), std::string::npos);
    EXPECT_FALSE(root->getRules().isBoostMusicPlaying);
}

}  // namespace

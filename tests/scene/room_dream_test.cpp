// The dream: countdown, omen, a balloon that rises and waits, and the ring of hairballs a tap
// on it pours out; the countdown's progress across the app going away and tap-requested dreams.

#include "support/GameSceneFixture.h"

#include "engine/scene/Sprite.h"
#include "model/GameData.h"

namespace {

using scenetest::GameSceneFixture;

class RoomDreamTest : public GameSceneFixture {
protected:
    int state() const { return room->getDream().getStateId(); }
    // Only useful while the balloon is shown: when it is hidden the hit area has no width, and a
    // tap at its middle would miss the balloon.
    engine::Vec2 balloonCentre() const {
        const engine::Rect area = room->getBalloonHitArea();
        return {area.getMidX(), area.getMidY()};
    }
    // Frames until the dream machine reaches `id` (at most `seconds`); false when it did not.
    bool runUntilState(int id, double seconds) {
        // The state is tested before each step, so a state already reached costs no frame, and
        // once more after the loop for the last step taken.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            if (state() == id) return true;
            driver.step();
        }
        return state() == id;
    }
};

TEST_F(RoomDreamTest, AnUntappedBalloonLeavesAfterThirtySecondsAndTheNextDreamIsDrawn) {
    // The countdown lasts the appear time less the 5 s of the omen, here 15 s. The checks at 14.9
    // s and 15.1 s enclose that moment.
    data().rules.dreamAppearTime = 20;
    startGame();
    EXPECT_EQ(state(), DreamSequence::kDreamCountdown);
    EXPECT_TRUE(data().rules.isDreamTimerStarted);
    driver.advance(14.9);
    EXPECT_EQ(state(), DreamSequence::kDreamCountdown) << "the omen comes 5 s before the appear time";
    driver.advance(0.2);
    EXPECT_EQ(state(), DreamSequence::kDreamOmen);
    // Calling back() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(driver.backend().unloadedEffects().empty());
    EXPECT_NE(driver.backend().unloadedEffects().back().find("flashing.wav"), std::string::npos);
    EXPECT_EQ(effectsPlayed("sound/se/flashing.wav"), 1);

    driver.advance(5.0);
    EXPECT_EQ(state(), DreamSequence::kDreamBalloonIn);
    EXPECT_FALSE(data().rules.isDreamTimerStarted);
    EXPECT_GT(room->getBalloonHitArea().size.width, 0) << "the balloon is shown";
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamBalloonWait, 5));
    // The flag is set while the balloon waits and cleared when it leaves. A run that starts with
    // it still set draws a new appear time, as a later test shows.
    EXPECT_TRUE(data().rules.isDreamAppearTimeRenew);

    // Just short of the 30 s wait; the extra second below leaves room for the frames already
    // spent.
    driver.advance(29.5);
    EXPECT_EQ(state(), DreamSequence::kDreamBalloonWait);
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamBalloonOut, 1));
    EXPECT_FALSE(data().rules.isDreamAppearTimeRenew);
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamCountdown, 5));
    // The draw includes the minimum and excludes the maximum.
    EXPECT_GE(data().rules.dreamAppearTime, GameData::kDreamAppearTimeMin);
    EXPECT_LT(data().rules.dreamAppearTime, GameData::kDreamAppearTimeMax);
    EXPECT_EQ(room->getBalloonHitArea().size.width, 0) << "the balloon is hidden again";
}

TEST_F(RoomDreamTest, ATapOnTheWaitingBalloonPoursARingOfDreamHairballs) {
    // 5 s less the omen's 5 s leaves no countdown, so the omen starts at once and 12 s are enough
    // to reach the waiting balloon.
    data().rules.dreamAppearTime = 5;
    startGame();
    stopAutomaticHairballs();
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamBalloonWait, 12));
    const int n = data().rules.dreamHairballNum;
    ASSERT_GE(n, 5);
    // With the automatic hairballs stopped, the growth over this count must be the dream's alone.
    const int before = room->getActiveHairballCount();
    driver.tap(balloonCentre());
    EXPECT_EQ(state(), DreamSequence::kDreamBalloonTapped);
    EXPECT_EQ(countOfKind(Hairball::Kind::Dream), n);
    EXPECT_EQ(room->getActiveHairballCount() - before, n);
    for (const auto& h : room->getHairballPool().hairballs()) {
        if (h->getKind() != Hairball::Kind::Dream) continue;
        EXPECT_GE(h->getFrameId(), 331);
        EXPECT_LE(h->getFrameId(), 333);
        EXPECT_EQ(h->getLocalZOrder(), HairballPool::kFlightZOrder);
    }
    EXPECT_EQ(effectsPlayed("sound/se/delusion.wav"), 1);
    EXPECT_EQ(effectsPlayed("sound/se/cat_tap.wav"), 0) << "the balloon is not the cat";
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamCountdown, 5));

    driver.advance(2.5);
    for (const auto& h : room->getHairballPool().hairballs()) {
        // The cat may groom meanwhile: only the dream's hairballs are sure to have landed.
        if (h->getKind() == Hairball::Kind::Dream) {
            EXPECT_EQ(h->getState(), Hairball::State::OnFloor) << "all landed";
        }
    }
}

class RequestedDreamTest : public RoomDreamTest, public ::testing::WithParamInterface<bool> {};

// Away for a while at 40 s: the record keeps 40 s, while the countdown runs on to 100 s.
TEST_P(RequestedDreamTest, ARequestedDreamKeepsTheCountdownWhereItStood) {
    const bool awayFirst = GetParam();
    if (awayFirst) launchGame();
    // Gives a countdown of 595 s. At 100 s it is far from over, so the omen below can only come
    // from the request.
    data().rules.dreamAppearTime = 600;
    startGame();
    if (awayFirst) {
        driver.advance(40);
        away(300);
        driver.advance(60);
    } else {
        driver.advance(100);
    }
    // Set directly in place of the empty taps on the cat that would otherwise raise it by chance.
    data().rules.isDreamTapAppear = true;
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamOmen, 1));
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamBalloonWait, 12));
    driver.tap(balloonCentre());
    ASSERT_TRUE(runUntilState(DreamSequence::kDreamCountdown, 5));
    EXPECT_FALSE(data().rules.isDreamTapAppear);
    EXPECT_EQ(data().rules.dreamAppearTime, 600) << "no new appear time after a requested dream";
    // The case with a time away tells the two sources apart: going by the record would resume at
    // 40 s, going by the running timer gives 40 + 60 = 100 s. The 300 s away count in neither.
    EXPECT_NEAR(root->getRules().dreamCountdownTimer.elapsed(), 100.0, 0.2);
    EXPECT_EQ(root->getRules().dreamCountdownTimer.duration(), 595);
}

// Runs the test with false for straight on and with true for a time away first.
INSTANTIATE_TEST_SUITE_P(StraightOnAndAfterATimeAway, RequestedDreamTest, ::testing::Bool());

TEST_F(RoomDreamTest, TheCountdownStandsStillWhileTheAppIsAway) {
    launchGame();
    data().rules.dreamAppearTime = 600;
    startGame();
    driver.advance(100);
    driver.enterBackground();
    EXPECT_NEAR(data().rules.dreamElapsedTime, 100.0, 0.1);
    // Far more than the 600 s of the appear time, so a countdown that included the time away would
    // be over on return.
    driver.clock().advance(5000);
    driver.enterForeground();
    driver.step();
    EXPECT_EQ(state(), DreamSequence::kDreamCountdown);
    EXPECT_NEAR(root->getRules().dreamCountdownTimer.elapsed(), 100.0, 0.1);
}

TEST_F(RoomDreamTest, StartingAgainWhileTheBalloonWaitedDrawsANewAppearTime) {
    data().rules.isDreamAppearTimeRenew = true;
    data().rules.dreamAppearTime = 5;
    startGame();
    EXPECT_FALSE(data().rules.isDreamAppearTimeRenew);
    EXPECT_GE(data().rules.dreamAppearTime, GameData::kDreamAppearTimeMin);
    EXPECT_LT(data().rules.dreamAppearTime, GameData::kDreamAppearTimeMax);
}

TEST_F(RoomDreamTest, AnAppearTimeUnderFiveSecondsShowsTheOmenAtOnce) {
    // 3 s less the omen's 5 s would be negative; the duration is held at 0.
    data().rules.dreamAppearTime = 3;
    startGame();
    driver.step();
    EXPECT_EQ(state(), DreamSequence::kDreamOmen);
    EXPECT_EQ(root->getRules().dreamCountdownTimer.duration(), 0);
}

TEST_F(RoomDreamTest, EmptyTapsAfterAHundredTapHairballsMayRequestADream) {
    startGame();
    stopAutomaticHairballs();
    data().rules.dreamTapHairballCount = 99;
    // This tap still has stock and gives a hairball, which takes the count from 99 to 100.
    driver.tap(catCentre());
    EXPECT_EQ(data().rules.dreamTapHairballCount, 100) << "held at 100";
    // With no stock the next taps are empty, and only an empty tap at a count of 100 may ask for
    // the dream.
    data().rules.tapHairballStock = 0;
    // 5% a tap with no goods: some empty tap within a few hundred asks for the dream.
    int taps = 0;
    // The count is put back to 100 each time because the tap clears it. At 5% a tap, 400 misses in
    // a row have a chance of about one in a billion.
    while (!data().rules.isDreamTapAppear && taps < 400) {
        data().rules.dreamTapHairballCount = 100;
        driver.tap(catCentre());
        EXPECT_EQ(data().rules.dreamTapHairballCount, 0) << "an empty tap at 100 starts over";
        ++taps;
    }
    EXPECT_TRUE(data().rules.isDreamTapAppear);
    // The tap only raises the flag; the dream machine acts on it in its next step.
    driver.step();
    EXPECT_EQ(state(), DreamSequence::kDreamOmen);
}

}  // namespace

// The game scene while the system's date is set forward or back: every duration inside the run
// (boost, tap refill, dream countdown) goes by the steady clock, so a step of the wall clock
// neither ends nor stretches them, and time away is still counted in real dates.

#include <gtest/gtest.h>

#include "support/GameSceneFixture.h"

namespace {

class ClockStepTest : public scenetest::GameSceneFixture {};

constexpr double kDay = 86400.0;
constexpr double kYear = 365 * kDay;

TEST_F(ClockStepTest, WallClockStepsDoNotMoveTheRunsDurations) {
    struct Case {
        const char* name;
        std::vector<double> steps;
    };
    for (const Case& c : {Case{"a day back", {-kDay}}, Case{"a year ahead", {kYear}},
                          Case{"a year ahead and back", {kYear, -kYear}}}) {
        SCOPED_TRACE(c.name);
        newPlayer();
        data().rules.tapHairballStock = 0;
        data().rules.tapRecoveryStartTime = driver.clock().now();  // not the last case's dates
        startGame();
        GameRules& rules = root->getRules();
        data().rules.isBoost = true;
        rules.boostTimer.restart(0);
        driver.advance(10);
        const int stockBefore = data().rules.tapHairballStock;
        const double dreamBefore = rules.dreamCountdownTimer.elapsed();

        for (double step : c.steps) {
            driver.clock().stepWall(step);
            driver.step();
        }
        EXPECT_TRUE(data().rules.isBoost) << "10 s of a 30 s boost have run, whatever the date says";
        EXPECT_NEAR(rules.boostTimer.elapsed(), 10.0, 0.2);
        EXPECT_EQ(data().rules.tapHairballStock, stockBefore) << "no refill paid for a date set ahead";
        EXPECT_NEAR(rules.dreamCountdownTimer.elapsed(), dreamBefore, 0.2);

        driver.advance(25);
        EXPECT_FALSE(data().rules.isBoost) << "and the boost ends on time";
        EXPECT_EQ(data().rules.tapHairballStock, stockBefore + GameData::kTapHairballRecoveryNum)
            << "nor is a refill held back by a date set back";
        EXPECT_GE(data().rules.tapHairballStock, 0);
        EXPECT_LE(data().rules.tapHairballStock, GameData::kTapHairballMax);
    }
}

TEST_F(ClockStepTest, TheTapRefillsStartIsKeptAsADateAcrossRuns) {
    data().rules.tapHairballStock = 0;
    startGame();
    driver.advance(10);
    root->onEnterBackground();  // stores the refill's start as a date
    const double stored = data().rules.tapRecoveryStartTime;
    EXPECT_NEAR(stored, driver.clock().now() - 10.0, 0.2);

    // The next run begins with the date set back a day: the stored start lies ahead and counts
    // from now; a run a year later pays at most a full stock.
    for (const double step : {-kDay, kYear}) {
        driver.clock().stepWall(step);
        data().rules.tapRecoveryStartTime = stored;
        data().rules.tapHairballStock = 0;
        startGame();
        driver.step();
        const int stock = data().rules.tapHairballStock;
        EXPECT_GE(stock, 0);
        EXPECT_LE(stock, GameData::kTapHairballMax);
        EXPECT_EQ(stock, step < 0 ? 0 : GameData::kTapHairballMax)
            << "nothing for a start still to come; a year refills the stock, no more";
    }
}

}  // namespace

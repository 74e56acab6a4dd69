#pragma once
// A fixture for rules on the global record: each test starts from a freshly built record, a
// manual clock and a fixed seed, and leaves the process-wide state as it found it.

#include <gtest/gtest.h>

#include "engine/base/TimeAndChance.h"
#include "support/BigIntPrint.h"
#include "model/GameData.h"

class FreshRecord : public ::testing::Test {
protected:
    void SetUp() override {
        getGameData() = GameData{};
        clock_ = &engine::timeAndChance().useManualClock(kStartTime);
        engine::random().seed(1234u);
    }
    void TearDown() override {
        getGameData() = GameData{};
        engine::timeAndChance().useSystemClock();
    }

    static constexpr double kStartTime = 1'700'000'000.0;
    GameData& data() { return getGameData(); }
    engine::ManualClock& clock() { return *clock_; }

private:
    engine::ManualClock* clock_ = nullptr;
};

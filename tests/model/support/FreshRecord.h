#pragma once
// A fixture for rules on the global record: each test runs in its own test world (a fresh record,
// a manual clock, a fixed seed, the recording host), which puts everything back afterwards.

#include <gtest/gtest.h>

#include "engine/base/TimeAndChance.h"
#include "model/GameData.h"
#include "support/BigIntPrint.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

class FreshRecord : public ::testing::Test {
protected:
    static constexpr double kStartTime = 1'700'000'000.0;
    GameData& data() { return world_.record(); }
    // A fresh record for the next case of a table.
    GameData& freshRecord() { return world_.freshRecord(); }
    engine::ManualClock& clock() { return world_.clock(); }
    testsupport::RecordingHost& host() { return world_.host(); }

private:
    testsupport::TestWorld world_{testsupport::TestWorld::startingAt(kStartTime, 1234u)};
};

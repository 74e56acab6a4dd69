#pragma once
// The save suite's fixture: a test world (a fresh in-memory store, a manual clock, a fixed seed, a
// fresh global record and the recording host), all put back afterwards.

#include <gtest/gtest.h>

#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "model/GameData.h"
#include "testsupport/RecordingHost.h"
#include "testsupport/TestWorld.h"

namespace testsupport {

class SaveTest : public ::testing::Test {
protected:
    static constexpr double kStartClock = 1'700'000'000.25;

    engine::KeyValueStore& store() { return world.store(); }

    TestWorld world{TestWorld::startingAt(kStartClock, 1234)};
    engine::MemoryKeyValueStore* memoryStore = world.memoryStore();  // null once a test installs another store
    engine::ManualClock* clock = &world.clock();
    RecordingHost& host = world.host();
};

}  // namespace testsupport

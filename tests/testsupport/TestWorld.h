#pragma once
// One test's whole process-wide state, put in place when the world is made and restored when it
// goes: a fresh game record, a fresh reward manager, the log's first reports forgotten, an
// in-memory key-value store, a manual clock and a seeded random source, the recording host, a
// capture of the log and, when asked for, a headless driver (whose backend records music,
// effects and draw calls).
//
//   testsupport::TestWorld world;                                      // no engine
//   testsupport::TestWorld world(testsupport::TestWorld::headless());   // with a driver
//
// Suites make one world per test (a fixture member) and never reset a global themselves. Only
// one world exists at a time, as only one driver does. With a driver, its options set the
// clock's start and the seed.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/headless/Driver.h"
#include "engine/headless/LogCapture.h"

struct GameData;

namespace engine {
class KeyValueStore;
class ManualClock;
class MemoryKeyValueStore;
}

namespace testsupport {

class RecordingHost;

struct TestWorldOptions {
    double startTime = 1'700'000'000.0;  // the manual clock, seconds since the epoch
    std::uint32_t seed = 1234;
    std::optional<engine::headless::DriverOptions> driver;  // none: no director
};

class TestWorld {
public:
    explicit TestWorld(TestWorldOptions options = {});
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;
    ~TestWorld();

    // Options for a world with a driver.
    static TestWorldOptions headless(engine::headless::DriverOptions driver = {});
    // Options for a world without a driver whose clock starts at `startTime`.
    static TestWorldOptions startingAt(double startTime, std::uint32_t seed = 1234);

    GameData& record();
    // A fresh record in place of the current one (the next case of a table, a restart).
    GameData& freshRecord();
    engine::KeyValueStore& store();
    // The store the world installed; null once the test installed another.
    engine::MemoryKeyValueStore* memoryStore();
    engine::ManualClock& clock() { return *clock_; }
    RecordingHost& host() { return *host_; }
    engine::headless::LogCapture& log() { return log_; }
    const engine::headless::LogCapture& log() const { return log_; }
    bool hasDriver() const { return driver_ != nullptr; }
    // The world's driver; a world made without one fails the test and aborts it.
    engine::headless::Driver& driver();
    // A fresh driver with the same options in place of the old one and a fresh record, as when
    // the program starts again: the store and the host stay.
    engine::headless::Driver& restartDriver();

private:
    engine::headless::LogCapture log_;
    engine::MemoryKeyValueStore* memoryStore_ = nullptr;
    RecordingHost* host_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    std::optional<engine::headless::DriverOptions> driverOptions_;
    std::unique_ptr<engine::headless::Driver> driver_;
};

}  // namespace testsupport

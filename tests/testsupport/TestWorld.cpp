/*
 * Builds and takes down the global state of one test. The constructor resets every global first,
 * then installs the store and the host, and only then starts the driver or the manual clock, so
 * the driver starts with both in place. The world hands the store and host over to their seams and
 * keeps plain pointers to them. The destructor goes the other way: driver first, then the globals.
 */
#include "testsupport/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/FirstReport.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveHealth.h"
#include "platform/CommonAndroid.h"
#include "platform/GoogleAnalyticsTracker.h"
#include "platform/Host.h"
#include "platform/PublisherBridge.h"
#include "platform/SNSLauncherAndroid.h"
#include "reward/Zevmanager.h"
#include "testsupport/RecordingHost.h"

namespace testsupport {

namespace {

// Every piece goes back to what a fresh process has.
void restoreProcessWideState() {
    *Zevmanager::getInstance() = Zevmanager();
    engine::forgetFirstReports();
    getGameData() = GameData{};
    saveHealth() = SaveHealth{};
    engine::setKeyValueStore(nullptr);
    platform::setHost(nullptr);
    GoogleAnalyticsTracker::setup({});
    CommonAndroid::cancelYesNoDialog();
    SNSLauncherAndroid::cancelPending();
    platform::initZevmanager(nullptr);
    engine::timeAndChance().useSystemClock();
}

}  // namespace

TestWorldOptions TestWorld::headless(engine::headless::DriverOptions driver) {
    TestWorldOptions options;
    // The start time and the seed are copied before the driver options are moved from.
    options.startTime = driver.startTime;
    options.seed = driver.seed;
    options.driver = std::move(driver);
    return options;
}

// Leaves `driver` empty, which makes the constructor choose the manual clock and seed the random
// source itself.
TestWorldOptions TestWorld::startingAt(double startTime, std::uint32_t seed) {
    TestWorldOptions options;
    options.startTime = startTime;
    options.seed = seed;
    return options;
}

TestWorld::TestWorld(TestWorldOptions options) : driverOptions_(std::move(options.driver)) {
    if (engine::Director::getInstance()) ADD_FAILURE() << "a director is still in use: one world at a time";
    restoreProcessWideState();
    auto store = std::make_unique<engine::MemoryKeyValueStore>();
    // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
    memoryStore_ = store.get();
    engine::setKeyValueStore(std::move(store));
    auto host = std::make_unique<RecordingHost>();
    host_ = host.get();
    platform::setHost(std::move(host));
    if (driverOptions_) {
        driver_ = std::make_unique<engine::headless::Driver>(*driverOptions_);
        clock_ = &driver_->clock();
    } else {
        // Only the driver options were moved out of `options`, so the start time and the seed can
        // still be read here.
        clock_ = &engine::timeAndChance().useManualClock(options.startTime);
        engine::random().seed(options.seed);
    }
}

TestWorld::~TestWorld() {
    // The cloud the reward manager may hold goes while its engine still runs.
    *Zevmanager::getInstance() = Zevmanager();
    // The driver goes before the reset below, which replaces the store, the host and the clock, so
    // it is torn down while they are still installed.
    driver_.reset();
    restoreProcessWideState();
}

GameData& TestWorld::record() { return getGameData(); }

// Assigns over the one global record, so references taken earlier stay valid and see the default
// values.
GameData& TestWorld::freshRecord() { return getGameData() = GameData{}; }

engine::KeyValueStore& TestWorld::store() { return engine::keyValueStore(); }

engine::MemoryKeyValueStore* TestWorld::memoryStore() {
    // Compares addresses: once a test has installed another store, the kept pointer no longer
    // matches and null is returned.
    return &engine::keyValueStore() == memoryStore_ ? memoryStore_ : nullptr;
}

engine::headless::Driver& TestWorld::driver() {
    if (!driver_) {
        ADD_FAILURE() << "this test world was made without a driver (use TestWorld::headless())";
        // There is no driver to return a reference to, and ADD_FAILURE alone would let the code
        // run on.
        std::abort();
    }
    return *driver_;
}

engine::headless::Driver& TestWorld::restartDriver() {
    driver();  // fails without one
    // The old driver must be gone before the new one is built, as only one may exist. Assigning
    // make_unique directly would construct the second one first.
    driver_.reset();
    freshRecord();
    driver_ = std::make_unique<engine::headless::Driver>(*driverOptions_);
    // The clock belongs to the driver, so the pointer is renewed; references to the old driver or
    // clock are invalid after a restart.
    clock_ = &driver_->clock();
    return *driver_;
}

}  // namespace testsupport

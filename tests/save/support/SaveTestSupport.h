#pragma once
// The save suite's fixture: a fresh in-memory store, a manual clock, a fixed seed, a fresh global
// record and a recorder of analytics events, all put back afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Common.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "model/GameData.h"

namespace testsupport {

struct AnalyticsEvent {
    std::string category, action, label;
    int value;
    bool operator==(const AnalyticsEvent&) const = default;
};

class RecordingAnalytics final : public AnalyticsSink {
public:
    explicit RecordingAnalytics(std::vector<AnalyticsEvent>& events) : events_(events) {}
    void sendScreen(const std::string&) override {}
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override {
        events_.push_back({category, action, label, value});
    }

private:
    std::vector<AnalyticsEvent>& events_;
};

class SaveTest : public ::testing::Test {
protected:
    static constexpr double kStartClock = 1'700'000'000.25;

    void SetUp() override {
        auto memory = std::make_unique<engine::MemoryKeyValueStore>();
        memoryStore = memory.get();
        engine::setKeyValueStore(std::move(memory));
        clock = &engine::timeAndChance().useManualClock(kStartClock);
        engine::random().seed(1234);
        getGameData() = GameData();
        Common::setAnalyticsSink(std::make_unique<RecordingAnalytics>(events));
    }
    void TearDown() override {
        Common::setAnalyticsSink(nullptr);
        engine::setKeyValueStore(nullptr);
        engine::timeAndChance().useSystemClock();
        getGameData() = GameData();
    }

    engine::KeyValueStore& store() { return engine::keyValueStore(); }

    engine::MemoryKeyValueStore* memoryStore = nullptr;  // null once a test installs another store
    engine::ManualClock* clock = nullptr;
    std::vector<AnalyticsEvent> events;
};

}  // namespace testsupport

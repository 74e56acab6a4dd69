#pragma once
// An analytics sink that records every call, for tests of the events a rule sends.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/Common.h"

class RecordingAnalytics final : public AnalyticsSink {
public:
    struct Event {
        std::string category;
        std::string action;
        std::string label;
        int value = 0;
        bool operator==(const Event&) const = default;
    };

    void sendScreen(const std::string& name) override { screens.push_back(name); }
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override {
        events.push_back({category, action, label, value});
    }

    std::vector<std::string> screens;
    std::vector<Event> events;
};

// Installs a fresh recorder as the analytics sink; the sink owns it.
inline RecordingAnalytics* installRecordingAnalytics() {
    auto sink = std::make_unique<RecordingAnalytics>();
    RecordingAnalytics* recorder = sink.get();
    Common::setAnalyticsSink(std::move(sink));
    return recorder;
}

inline void PrintTo(const RecordingAnalytics::Event& e, std::ostream* out) {
    *out << "(" << e.category << ", " << e.action << ", " << e.label << ", " << e.value << ")";
}

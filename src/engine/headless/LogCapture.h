#pragma once
// Collects what is logged while it lives (for assertions on logged errors); restores the
// default sink when it goes. Messages are still dropped below the current log level.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace engine::headless {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    struct Entry {
        LogLevel level;
        std::string message;
    };
    const std::vector<Entry>& entries() const { return entries_; }
    // True when a message of at least level `atLeast` containing `fragment` was logged.
    bool contains(std::string_view fragment, LogLevel atLeast = LogLevel::Debug) const;
    // True when an error containing `fragment` was logged.
    bool hasError(std::string_view fragment = {}) const;
    // True when a warning (exactly) containing `fragment` was logged.
    bool hasWarning(std::string_view fragment = {}) const;
    // Messages logged at exactly `level`.
    int count(LogLevel level) const;
    // Messages of any level containing `fragment` (to check that a problem is logged once).
    int countContaining(std::string_view fragment) const;
    // Every message, one a line (for failure output).
    std::string all() const;
    void clear() { entries_.clear(); }

private:
    template <typename LevelTest>
    bool find(std::string_view fragment, LevelTest levelMatches) const {
        for (const auto& entry : entries_) {
            if (levelMatches(entry.level) && entry.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
};

}  // namespace engine::headless

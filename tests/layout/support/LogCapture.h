/*
 * Takes over the engine's log sink for the object's lifetime: the constructor installs a lambda
 * that appends each message with its level to one list, and the queries search that list from the
 * oldest entry on. The destructor sets an empty sink, not the one in place before, so captures are
 * not meant to overlap.
 */
#pragma once
// Collects what is logged while it lives, so a test can assert that bad data was reported.

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace test {

class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
            // The view does not own its text, so a copy is kept.
            entries_.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { engine::setLogSink({}); }
    // The installed lambda holds this object's address; a copy would collect nothing and, when
    // destroyed, would take the sink away from the original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Whether a message at `level` contains `fragment`.
    bool has(engine::LogLevel level, const std::string& fragment) const {
        for (const auto& entry : entries_) {
            if (entry.level == level && entry.message.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    bool hasError(const std::string& fragment) const { return has(engine::LogLevel::Error, fragment); }
    bool hasWarning(const std::string& fragment) const {
        return has(engine::LogLevel::Warning, fragment);
    }
    int count(engine::LogLevel level) const {
        int n = 0;
        for (const auto& entry : entries_) n += entry.level == level;
        return n;
    }
    std::string all() const {
        std::string text;
        for (const auto& entry : entries_) text += entry.message + "\n";
        return text;
    }

private:
    struct Entry {
        engine::LogLevel level;
        std::string message;
    };
    std::vector<Entry> entries_;
};

}  // namespace test

/*
 * Installs itself as the log sink for its lifetime and answers questions about the stored messages
 * by scanning them in the order logged.
 */
#include "engine/headless/LogCapture.h"

namespace engine::headless {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay at its address, and the destructor must
    // remove the sink before the entries go.
    setLogSink([this](LogLevel level, std::string_view message) { entries_.push_back({level, std::string(message)}); });
}

LogCapture::~LogCapture() { setLogSink({}); }

bool LogCapture::contains(std::string_view fragment, LogLevel atLeast) const {
    return find(fragment, [atLeast](LogLevel level) { return level >= atLeast; });
}

bool LogCapture::hasError(std::string_view fragment) const {
    // An empty fragment is found in every message, so the default argument asks for any error at
    // all.
    return find(fragment, [](LogLevel level) { return level == LogLevel::Error; });
}

bool LogCapture::hasWarning(std::string_view fragment) const {
    return find(fragment, [](LogLevel level) { return level == LogLevel::Warning; });
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const auto& entry : entries_) n += entry.level == level;
    return n;
}

int LogCapture::countContaining(std::string_view fragment) const {
    int n = 0;
    for (const auto& entry : entries_) n += entry.message.find(fragment) != std::string::npos;
    return n;
}

std::string LogCapture::all() const {
    std::string text;
    for (const auto& entry : entries_) text += entry.message + "\n";
    return text;
}

}  // namespace engine::headless

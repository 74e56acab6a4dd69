#include "engine/headless/LogCapture.h"

namespace engine::headless {

LogCapture::LogCapture() {
    setLogSink([this](LogLevel level, std::string_view message) { entries_.push_back({level, std::string(message)}); });
}

LogCapture::~LogCapture() { setLogSink({}); }

bool LogCapture::hasError(std::string_view fragment) const {
    for (const auto& entry : entries_) {
        if (entry.level == LogLevel::Error && entry.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::hasWarning(std::string_view fragment) const {
    for (const auto& entry : entries_) {
        if (entry.level == LogLevel::Warning && entry.message.find(fragment) != std::string::npos) return true;
    }
    return false;
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const auto& entry : entries_) n += entry.level == level;
    return n;
}

std::string LogCapture::all() const {
    std::string text;
    for (const auto& entry : entries_) text += entry.message + "\n";
    return text;
}

}  // namespace engine::headless

/*
 * Formats printf-style messages and passes them to a sink or standard error, and also to a file
 * when one is open. The level functions go through vlog, which drops unwanted messages before
 * formatting them, and then logMessage, which does the writing. Sink, file and minimum level live
 * in one shared state, and its mutex keeps messages from different threads whole.
 */
#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex writing;  // any thread may log: the sound device opens on one of its own
    LogSink sink;
    std::ofstream file;
    // Read once, when the state is first used; the variable only has to exist, whatever its value.
    LogLevel minimum = std::getenv("HB_LOG_DEBUG") ? LogLevel::Debug : LogLevel::Info;
};

LogState& state() {
    static LogState instance;
    return instance;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

std::string vformat(const char* format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves the original
    // for the real pass.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    // The extra byte is for the terminating zero, which lands on the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

void vlog(LogLevel level, const char* format, va_list args) {
    {
        // The block ends the lock before logMessage takes the same mutex, which is not recursive.
        std::lock_guard lock(state().writing);
        // An installed sink receives messages of every level, so the minimum does not stop them
        // here.
        if (level < state().minimum && !state().sink) return;
    }
    logMessage(level, vformat(format, args));
}

}  // namespace

void setLogSink(LogSink sink) {
    std::lock_guard lock(state().writing);
    state().sink = std::move(sink);
}

bool setLogFile(const std::string& path) {
    auto& s = state();
    std::lock_guard lock(s.writing);
    // Opening a stream that is already open fails, so the old file is closed first.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(pathFromUtf8(path), std::ios::app);
    return s.file.is_open();
}

void setLogLevel(LogLevel level) { state().minimum = level; }

void logMessage(LogLevel level, std::string_view message) {
    auto& s = state();
    std::lock_guard lock(s.writing);
    if (s.sink) {
        // The sink runs with the mutex held, so it must not log or change the sink or file itself.
        s.sink(level, message);
    } else if (level >= s.minimum) {
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
    }
    if (s.file.is_open() && level >= s.minimum) {
        s.file << '[' << levelName(level) << "] " << message << '\n';
        // Flushed after each message so that the lines already logged survive a crash of the
        // program.
        s.file.flush();
    }
}

#define HB_DEFINE_LOG(name, level)              \
    void name(const char* format, ...) {        \
        va_list args;                           \
        va_start(args, format);                 \
        vlog(level, format, args);              \
        va_end(args);                           \
    }
HB_DEFINE_LOG(logDebug, LogLevel::Debug)
HB_DEFINE_LOG(logInfo, LogLevel::Info)
HB_DEFINE_LOG(logWarning, LogLevel::Warning)
HB_DEFINE_LOG(logError, LogLevel::Error)
#undef HB_DEFINE_LOG

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

}  // namespace engine

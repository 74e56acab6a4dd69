#pragma once
// Logging: printf-style messages with a level, written to standard error by default.
// Tests install a sink to read what was logged; programs may add a file (--log).

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view message)>;

// Replaces the sink; an empty function restores the default (standard error).
void setLogSink(LogSink sink);
// Also append every message to this file (empty path: stop). Returns false if it cannot be opened.
bool setLogFile(const std::string& path);
// Messages below this level are dropped (default: Info; Debug when HB_LOG_DEBUG is set).
void setLogLevel(LogLevel level);

void logMessage(LogLevel level, std::string_view message);

#if defined(__MINGW32__)
// MinGW's C99 printf (the Windows build defines __USE_MINGW_ANSI_STDIO), not msvcrt's.
#define HB_PRINTF_FORMAT(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#elif defined(__GNUC__)
#define HB_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define HB_PRINTF_FORMAT(fmt, args)
#endif

void logDebug(const char* format, ...) HB_PRINTF_FORMAT(1, 2);
void logInfo(const char* format, ...) HB_PRINTF_FORMAT(1, 2);
void logWarning(const char* format, ...) HB_PRINTF_FORMAT(1, 2);
void logError(const char* format, ...) HB_PRINTF_FORMAT(1, 2);

// printf into a std::string.
std::string formatString(const char* format, ...) HB_PRINTF_FORMAT(1, 2);

// A text view's length as "%.*s" takes it (a view need not end in a zero); a view longer than
// an int can count is printed up to that count.
inline int printfLength(std::string_view text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
}

}  // namespace engine

// The game's debug trace of a function: "----- name()".
#define HB_TRACE_FUNCTION() ::engine::logDebug("----- %s()", __func__)

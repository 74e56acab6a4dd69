/*
 * Keeps the process-wide host in a single slot and implements the default host, which turns
 * requests into log lines. Callers reach the slot through host(), and setHost() swaps the object
 * it holds. The default host's queries return fixed values at once; its other methods only log, so
 * no dialog answer or publisher callback follows from them.
 */
#include "platform/Host.h"

#include "engine/base/Log.h"

namespace platform {

namespace {

using engine::printfLength;

// A function-local static is built on the first call, so host() finds a LoggingHost here even
// while other globals are still being initialised.
std::unique_ptr<Host>& installedHost() {
    static std::unique_ptr<Host> host = std::make_unique<LoggingHost>();
    return host;
}

}  // namespace

bool LoggingHost::isPhone() {
    engine::logDebug("host: isPhone -> true");
    return true;
}

std::string LoggingHost::getVersionName() {
    engine::logDebug("host: getVersionName -> 1.0.0");
    return "1.0.0";
}

std::vector<std::string> LoggingHost::getPreferredLanguages() {
    engine::logDebug("host: getPreferredLanguages -> none");
    return {};
}

void LoggingHost::showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                  std::string_view negative) {
    // A string_view need not end in a zero byte, so each text goes in as a length and a pointer
    // for %.*s; the pairs must follow the order of the format.
    engine::logInfo("host: showYesNoDialog \"%.*s\" \"%.*s\" [%.*s] [%.*s] (no dialog, no answer)", printfLength(title),
                    title.data(), printfLength(message), message.data(), printfLength(positive), positive.data(),
                    printfLength(negative), negative.data());
}

void LoggingHost::sendScreen(std::string_view name) {
    engine::logDebug("host: sendScreen %.*s", printfLength(name), name.data());
}

void LoggingHost::sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    engine::logDebug("host: sendEvent %.*s / %.*s / %.*s / %d", printfLength(category), category.data(),
                     printfLength(action), action.data(), printfLength(label), label.data(), value);
}

void LoggingHost::launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                            std::string_view text3) {
    engine::logInfo("host: launchSNS %.*s \"%.*s\" \"%.*s\" \"%.*s\"", printfLength(service), service.data(),
                    printfLength(text), text.data(), printfLength(text2), text2.data(), printfLength(text3),
                    text3.data());
}

void LoggingHost::sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) {
    engine::logInfo("host: sendLocalNotification %d in %d s \"%.*s\" \"%.*s\"", id, delaySeconds, printfLength(title),
                    title.data(), printfLength(message), message.data());
}

void LoggingHost::cancelLocalNotification(int id) { engine::logInfo("host: cancelLocalNotification %d", id); }

void LoggingHost::cancelAllLocalNotification() { engine::logInfo("host: cancelAllLocalNotification"); }

void LoggingHost::callPublisher(std::string_view command) {
    engine::logInfo("host: callPublisher %.*s (no publisher, no answer)", printfLength(command), command.data());
}

// setHost() destroys the object behind this reference when it replaces the host, so fetch it anew
// for each use rather than keeping it.
Host& host() { return *installedHost(); }

void setHost(std::unique_ptr<Host> host) {
    // Null is turned into a fresh LoggingHost, so host() can dereference the slot without a check.
    installedHost() = host ? std::move(host) : std::make_unique<LoggingHost>();
}

}  // namespace platform

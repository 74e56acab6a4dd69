#include "platform/Host.h"

#include "engine/base/Log.h"

namespace platform {

namespace {

// Text views are not null-terminated: log them with an explicit length.
int len(std::string_view text) { return static_cast<int>(text.size()); }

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

void LoggingHost::showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                  std::string_view negative) {
    engine::logInfo("host: showYesNoDialog \"%.*s\" \"%.*s\" [%.*s] [%.*s] (no dialog, no answer)", len(title),
                    title.data(), len(message), message.data(), len(positive), positive.data(), len(negative),
                    negative.data());
}

void LoggingHost::sendScreen(std::string_view name) {
    engine::logDebug("host: sendScreen %.*s", len(name), name.data());
}

void LoggingHost::sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    engine::logDebug("host: sendEvent %.*s / %.*s / %.*s / %d", len(category), category.data(), len(action),
                     action.data(), len(label), label.data(), value);
}

void LoggingHost::launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                            std::string_view text3) {
    engine::logInfo("host: launchSNS %.*s \"%.*s\" \"%.*s\" \"%.*s\"", len(service), service.data(), len(text),
                    text.data(), len(text2), text2.data(), len(text3), text3.data());
}

void LoggingHost::sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) {
    engine::logInfo("host: sendLocalNotification %d in %d s \"%.*s\" \"%.*s\"", id, delaySeconds, len(title),
                    title.data(), len(message), message.data());
}

void LoggingHost::cancelLocalNotification(int id) { engine::logInfo("host: cancelLocalNotification %d", id); }

void LoggingHost::cancelAllLocalNotification() { engine::logInfo("host: cancelAllLocalNotification"); }

void LoggingHost::callPublisher(std::string_view command) {
    engine::logInfo("host: callPublisher %.*s (no publisher, no answer)", len(command), command.data());
}

Host& host() { return *installedHost(); }

void setHost(std::unique_ptr<Host> host) {
    installedHost() = host ? std::move(host) : std::make_unique<LoggingHost>();
}

}  // namespace platform

#pragma once
// A host for tests: records every call with its arguments, in order, and answers the form
// factor and version questions with values a test may set.
//
// Install it with `platform::setHost` (the test world does) and keep the plain pointer: the
// seam owns the host until it is replaced.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"

namespace testsupport {

// One call: the method's name and its arguments as text (integers in decimal).
struct HostCall {
    std::string method;
    std::vector<std::string> args;
    bool operator==(const HostCall&) const = default;
};

struct AnalyticsEvent {
    std::string category, action, label;
    int value = 0;
    bool operator==(const AnalyticsEvent&) const = default;
};

class RecordingHost final : public platform::Host {
public:
    bool isPhone() override;
    std::string getVersionName() override;
    std::vector<std::string> getPreferredLanguages() override { return preferredLanguages; }
    void showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                         std::string_view negative) override;
    void sendScreen(std::string_view name) override;
    void sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) override;
    void launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                   std::string_view text3) override;
    void sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) override;
    void cancelLocalNotification(int id) override;
    void cancelAllLocalNotification() override;
    void callPublisher(std::string_view command) override;

    // Every call so far, oldest first.
    const std::vector<HostCall>& calls() const { return calls_; }
    // The calls of one method, oldest first.
    std::vector<HostCall> callsOf(std::string_view method) const;
    // The "sendEvent" calls as events, oldest first.
    std::vector<AnalyticsEvent> events() const;
    // The names of the "sendScreen" calls, oldest first.
    std::vector<std::string> screens() const;
    void clear() { calls_.clear(); }

    // The answers given; a phone with version "1.0.0" unless a test changes them.
    bool phone = true;
    std::string versionName = "1.0.0";
    std::vector<std::string> preferredLanguages;

private:
    void record(std::string method, std::vector<std::string> args);

    std::vector<HostCall> calls_;
};

void PrintTo(const HostCall& call, std::ostream* out);
void PrintTo(const AnalyticsEvent& event, std::ostream* out);

}  // namespace testsupport

/*
 * Each override turns a call into one line of text and appends it to a single list, so a test can
 * compare both the wording and the order of calls. The two queries also return fields that a test
 * may change beforehand. The scoped class creates the recorder, gives its ownership to the
 * process-wide slot and keeps a plain pointer, through which the test reads the list.
 */
#pragma once
// A host that records every call as one line of text ("sendEvent A / B / C / 1"), installed
// for the lifetime of the object; the logging default comes back when it goes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Host.h"

namespace test {

class RecordingHost final : public platform::Host {
public:
    bool phone = true;
    std::string version = "2.3.4";
    std::vector<std::string> calls;

    // The comma records the call first and then returns the field, so even a query leaves a line
    // in the list.
    bool isPhone() override { return record("isPhone"), phone; }
    std::string getVersionName() override { return record("getVersionName"), version; }
    void showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                         std::string_view negative) override {
        record("showYesNoDialog " + join({title, message, positive, negative}));
    }
    void sendScreen(std::string_view name) override { record("sendScreen " + std::string(name)); }
    void sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) override {
        // The string made from value is a temporary that lives until the whole statement ends;
        // join has copied it by then.
        record("sendEvent " + join({category, action, label, std::to_string(value)}));
    }
    void launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                   std::string_view text3) override {
        record("launchSNS " + join({service, text, text2, text3}));
    }
    void sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) override {
        record("sendLocalNotification " + join({std::to_string(id), std::to_string(delaySeconds), title, message}));
    }
    void cancelLocalNotification(int id) override { record("cancelLocalNotification " + std::to_string(id)); }
    void cancelAllLocalNotification() override { record("cancelAllLocalNotification"); }
    void callPublisher(std::string_view command) override { record("callPublisher " + std::string(command)); }

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
    // The separator goes in only once there is text before it, so {"A", "B", "1"} becomes "A / B /
    // 1".
    static std::string join(std::initializer_list<std::string_view> parts) {
        std::string out;
        for (std::string_view part : parts) {
            if (!out.empty()) out += " / ";
            out += part;
        }
        return out;
    }
};

// Installs a RecordingHost as the process-wide host until destroyed.
class ScopedRecordingHost {
public:
    ScopedRecordingHost() {
        auto owned = std::make_unique<RecordingHost>();
        // Taken before the move, which leaves owned null.
        host_ = owned.get();
        platform::setHost(std::move(owned));
    }
    ~ScopedRecordingHost() { platform::setHost(nullptr); }
    // A copy's destructor would uninstall the host while the first object was still in use.
    ScopedRecordingHost(const ScopedRecordingHost&) = delete;
    ScopedRecordingHost& operator=(const ScopedRecordingHost&) = delete;
    RecordingHost& operator*() const { return *host_; }
    RecordingHost* operator->() const { return host_; }

private:
    RecordingHost* host_;
};

}  // namespace test

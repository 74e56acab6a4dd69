/*
 * Turns each recorded host call into a method name and a list of strings, appended to one list in
 * call order. The queries callsOf, events and screens filter that list afterwards and return
 * copies, so their results outlive a clear(). They pick arguments by position, so the order in
 * which a method records its arguments is a contract with the queries and with the tests. The
 * PrintTo functions make failed comparisons readable.
 */
#include "testsupport/RecordingHost.h"

namespace testsupport {

namespace {

// Copies the characters, since a view is only good while the caller's string lives and the record
// is read after the call has returned.
std::string text(std::string_view view) { return std::string(view); }

}  // namespace

void RecordingHost::record(std::string method, std::vector<std::string> args) {
    calls_.push_back({std::move(method), std::move(args)});
}

bool RecordingHost::isPhone() {
    // Questions are recorded as well as commands, so a test can check that the code asked. The
    // answer is the public field's value at that moment.
    record("isPhone", {});
    return phone;
}

std::string RecordingHost::getVersionName() {
    record("getVersionName", {});
    return versionName;
}

void RecordingHost::showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                    std::string_view negative) {
    record("showYesNoDialog", {text(title), text(message), text(positive), text(negative)});
}

void RecordingHost::sendScreen(std::string_view name) { record("sendScreen", {text(name)}); }

void RecordingHost::sendEvent(std::string_view category, std::string_view action, std::string_view label,
                              int value) {
    // The integer is stored in decimal because args holds only strings; events() turns it back
    // with std::stoi.
    record("sendEvent", {text(category), text(action), text(label), std::to_string(value)});
}

void RecordingHost::launchSNS(std::string_view service, std::string_view text1, std::string_view text2,
                              std::string_view text3) {
    record("launchSNS", {text(service), text(text1), text(text2), text(text3)});
}

void RecordingHost::sendLocalNotification(int id, int delaySeconds, std::string_view title,
                                          std::string_view message) {
    // The id and the delay come first: id 7 after 60 seconds is recorded as "7", "60", then the
    // title and the message.
    record("sendLocalNotification", {std::to_string(id), std::to_string(delaySeconds), text(title), text(message)});
}

void RecordingHost::cancelLocalNotification(int id) { record("cancelLocalNotification", {std::to_string(id)}); }

void RecordingHost::cancelAllLocalNotification() { record("cancelAllLocalNotification", {}); }

void RecordingHost::callPublisher(std::string_view command) { record("callPublisher", {text(command)}); }

std::vector<HostCall> RecordingHost::callsOf(std::string_view method) const {
    std::vector<HostCall> found;
    for (const HostCall& call : calls_) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

std::vector<AnalyticsEvent> RecordingHost::events() const {
    std::vector<AnalyticsEvent> found;
    for (const HostCall& call : callsOf("sendEvent")) {
        // The indices follow the order in which sendEvent records: category, action, label, value.
        found.push_back({call.args[0], call.args[1], call.args[2], std::stoi(call.args[3])});
    }
    return found;
}

std::vector<std::string> RecordingHost::screens() const {
    std::vector<std::string> found;
    for (const HostCall& call : callsOf("sendScreen")) found.push_back(call.args[0]);
    return found;
}

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages,
// for example cancelLocalNotification("7").
void PrintTo(const HostCall& call, std::ostream* out) {
    *out << call.method << "(";
    // The separator goes before each argument but the first, so an empty list prints as a bare
    // pair of parentheses.
    for (std::size_t i = 0; i < call.args.size(); ++i) *out << (i ? ", " : "") << '"' << call.args[i] << '"';
    *out << ")";
}

void PrintTo(const AnalyticsEvent& event, std::ostream* out) {
    *out << "(" << event.category << ", " << event.action << ", " << event.label << ", " << event.value << ")";
}

}  // namespace testsupport

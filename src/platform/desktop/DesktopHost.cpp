/*
 * Turns the calls a phone would answer into things a desktop can show or keep. Screens, events and
 * sharing requests are each appended as one JSON object to their file, while the notification
 * calls rewrite theirs in full, since that file holds the current schedule and not a history. The
 * yes/no dialog is a modal on the running scene whose answer goes on to the app's native callback.
 * One reference, dialog_, ties successive dialogs together, so a new one can take the old one
 * away.
 */
#include "platform/desktop/DesktopHost.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "app/ActivityNatives.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/YesNoModal.h"

namespace platform::desktop {

namespace {

using engine::printfLength;

// One above the ad card's 100000, so a dialog is drawn over an ad on the same scene.
constexpr int kDialogZ = 100001;
// About 4000 backgrounds of analytics; the file before it stays as analytics.jsonl.1.
constexpr std::uintmax_t kAnalyticsSizeLimit = 1024 * 1024;

// An empty folder gives the bare name, a path relative to the working directory. Both "save" and
// "save/" give "save/analytics.jsonl".
std::string inFolder(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The scheduled notifications of the file but the one of that id.
std::vector<nlohmann::json> scheduledWithout(const JsonLinesFile& file, int id) {
    std::vector<nlohmann::json> scheduled = file.read();
    // An entry without an id counts as -1, so it stays unless -1 itself is asked for. value()
    // needs an object, which read() guarantees.
    std::erase_if(scheduled, [id](const nlohmann::json& n) { return n.value("id", -1) == id; });
    return scheduled;
}

}  // namespace

DesktopHost::DesktopHost(const std::string& folder, std::string version, std::vector<std::string> languages)
    : version_(std::move(version)),
      languages_(std::move(languages)),
      analytics_(inFolder(folder, "analytics.jsonl"), kAnalyticsSizeLimit),
      notifications_(inFolder(folder, "notifications.jsonl")),
      sharing_(inFolder(folder, "sharing.jsonl")) {}

DesktopHost::~DesktopHost() = default;

void DesktopHost::showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                  std::string_view negative) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    // Without a scene the request ends here, and the native callback gets no answer.
    if (!scene) {
        engine::logWarning("host: no screen for the yes/no dialog \"%.*s\"", printfLength(title), title.data());
        return;
    }
    // A replaced dialog leaves without calling its answer function, so only the newer question is
    // answered.
    if (dialog_) dialog_->removeFromParent();
    YesNoModal* modal = YesNoModal::create(std::string(title), std::string(message), std::string(positive),
                                           std::string(negative), [this](const std::string& answer) {
                                               // Let go before the callback runs: the app may open
                                               // another dialog from there, and a later reset would
                                               // drop the new one's reference.
                                               dialog_.reset();
                                               app::nativeOnYesNoDialogCallback(answer);
                                           });
    if (!modal) return;
    scene->addChild(modal, kDialogZ);
    dialog_.reset(modal);
}

void DesktopHost::sendScreen(std::string_view name) {
    engine::logInfo("analytics screen %.*s", printfLength(name), name.data());
    // A braced list of pairs that each start with a string becomes a JSON object, the only kind of
    // line read() gives back.
    analytics_.append({{"screen", name}, {"time", engine::systemSeconds()}});
}

void DesktopHost::sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    engine::logInfo("analytics event %.*s / %.*s / %.*s / %d", printfLength(category), category.data(),
                    printfLength(action), action.data(), printfLength(label), label.data(), value);
    analytics_.append({{"category", category},
                       {"action", action},
                       {"label", label},
                       {"value", value},
                       {"time", engine::systemSeconds()}});
}

void DesktopHost::launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                            std::string_view text3) {
    // No service is opened; the request only goes to the file, and the log names the service
    // alone.
    engine::logInfo("host: share on %.*s", printfLength(service), service.data());
    sharing_.append({{"service", service},
                     {"text", text},
                     {"text2", text2},
                     {"text3", text3},
                     {"time", engine::systemSeconds()}});
}

void DesktopHost::sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) {
    engine::logInfo("host: notification %d in %d s: %.*s", id, delaySeconds, printfLength(message), message.data());
    // As on a phone, a notification replaces a pending one of the same id.
    std::vector<nlohmann::json> scheduled = scheduledWithout(notifications_, id);
    // The due time is absolute: a delay of 60 asked for at second 1000 is stored as 1060.
    scheduled.push_back({{"id", id},
                         {"due", engine::systemSeconds() + delaySeconds},
                         {"title", title},
                         {"message", message}});
    notifications_.rewrite(scheduled);
}

void DesktopHost::cancelLocalNotification(int id) { notifications_.rewrite(scheduledWithout(notifications_, id)); }

// An empty list empties the file but leaves it in place.
void DesktopHost::cancelAllLocalNotification() { notifications_.rewrite({}); }

}  // namespace platform::desktop

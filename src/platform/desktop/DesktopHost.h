#pragma once
// The host of the desktop program. It answers as a phone with the project's version, shows the
// yes/no dialog as an engine-drawn modal, and keeps what a phone would have sent or shown in
// files beside the player's store, so a player or a test can read them:
//   analytics.jsonl      every screen and event, appended (also traced in the log);
//   notifications.jsonl  the local notifications now scheduled (id, due wall-clock second,
//                        title, message); a cancel removes them;
//   sharing.jsonl        every sharing request (done is reported on the next return, as on
//                        the phone, by the sharing facade).
// The publisher's commands go to a simulator (PublisherSimulator.h). Runs on the engine's thread.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "platform/Host.h"
#include "platform/desktop/JsonLinesFile.h"
#include "platform/desktop/PublisherSimulator.h"

namespace engine {
class Node;
}

namespace platform::desktop {

class DesktopHost final : public Host {
public:
    // folder: where the files go (the store's folder); version: the version text; languages:
    // the system's language tags, most preferred first.
    DesktopHost(const std::string& folder, std::string version, std::vector<std::string> languages = {});
    ~DesktopHost() override;

    bool isPhone() override { return true; }
    std::string getVersionName() override { return version_; }
    std::vector<std::string> getPreferredLanguages() override { return languages_; }
    void showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                         std::string_view negative) override;
    void sendScreen(std::string_view name) override;
    void sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) override;
    void launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                   std::string_view text3) override;
    void sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) override;
    void cancelLocalNotification(int id) override;
    void cancelAllLocalNotification() override;
    void callPublisher(std::string_view command) override { publisher_.handle(command); }

    const std::string& analyticsPath() const { return analytics_.path(); }
    const std::string& notificationsPath() const { return notifications_.path(); }
    const std::string& sharingPath() const { return sharing_.path(); }

private:
    std::string version_;
    std::vector<std::string> languages_;
    JsonLinesFile analytics_;
    JsonLinesFile notifications_;
    JsonLinesFile sharing_;
    PublisherSimulator publisher_;
    // The dialog on show; a new one replaces it.
    engine::RefPtr<engine::Node> dialog_;
};

}  // namespace platform::desktop

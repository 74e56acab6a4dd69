#pragma once
// The game's one door to the app that hosts it.
//
// Everything the game asks of the host activity (form factor, version, the native yes/no
// dialog, analytics, sharing, local notifications) and the publisher's command channel goes
// through the process-wide `platform::host()`. The program installs the real host at start,
// like the key-value store; until then a default host only logs each call and answers with
// the documented defaults (a phone, version "1.0.0"). Answers travel back into the game
// through the natives' entry points (app/ActivityNatives.h for the yes/no answer,
// PublisherBridge.h for the publisher's callback code), never through this interface. All
// calls run on the engine's thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Host {
public:
    virtual ~Host() = default;

    // True on a phone, false on a tablet.
    virtual bool isPhone() = 0;
    // The app's version text.
    virtual std::string getVersionName() = 0;
    // The system's language tags ("en-US", "ja_JP.UTF-8"), most preferred first; empty when
    // the host cannot tell.
    virtual std::vector<std::string> getPreferredLanguages() = 0;
    // Shows a native yes/no dialog; the answer ("positive" or "negative") comes back later
    // through `app::nativeOnYesNoDialogCallback` (app/ActivityNatives.h).
    virtual void showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                                 std::string_view negative) = 0;
    virtual void sendScreen(std::string_view name) = 0;
    virtual void sendEvent(std::string_view category, std::string_view action, std::string_view label,
                           int value) = 0;
    // service is "twitter" or "facebook".
    virtual void launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                           std::string_view text3) = 0;
    virtual void sendLocalNotification(int id, int delaySeconds, std::string_view title,
                                       std::string_view message) = 0;
    virtual void cancelLocalNotification(int id) = 0;
    virtual void cancelAllLocalNotification() = 0;
    // One command word to the publisher's side; its answer is a numbered callback.
    virtual void callPublisher(std::string_view command) = 0;
};

// Logs every call and answers with the defaults; the host before the program installs one.
class LoggingHost final : public Host {
public:
    bool isPhone() override;
    std::string getVersionName() override;
    std::vector<std::string> getPreferredLanguages() override;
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
};

// The process-wide host (a LoggingHost until replaced).
Host& host();
// Installs a host; null restores the logging default.
void setHost(std::unique_ptr<Host> host);

}  // namespace platform

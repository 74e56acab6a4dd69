#pragma once
// The host of a phone build: every call goes over JNI to the app's activity
// (app.hairball.AppActivity, reached through its static getActivityObject) or, for the
// publisher's commands, to jp.co.vorna.moskel.FenwaMainActivity.ZevCallJava.
//
// When the class, a method or the activity object cannot be had, the call is skipped and the
// caller gets the default (a phone, version "1.0.0"). Exceptions thrown by a lookup or by the
// activity are logged and cleared. Calls run on the engine's thread.

#include "platform/Host.h"

namespace platform::android {

class JniHost final : public Host {
public:
    bool isPhone() override;
    std::string getVersionName() override;
    // The activity's "getLanguageTag" (the locale's BCP 47 tag); none when it has no answer.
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

}  // namespace platform::android

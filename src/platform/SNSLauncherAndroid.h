#pragma once
// The host side of SNSLauncher: "launchSNS", and the one pending completion callback.

#include <functional>
#include <string_view>

class SNSLauncherAndroid {
public:
    using Done = std::function<void(bool shared)>;

    // service is "twitter" or "facebook"; null texts count as empty. done replaces the pending
    // callback before the host is asked, so it stays pending even when the host cannot be reached.
    static void launch(std::string_view service, const char* text, const char* text2, const char* text3, Done done);
    static void onEnterBackground();
    static void onEnterForeground();
    // Forgets the pending callback without calling it (its owner is going away).
    static void cancelPending();
};

#pragma once
// The analytics facade: screens and events go to the host's analytics service.
//
// The game calls it only through `Common::analyticsSendScreen` and `Common::analyticsSendEvent`,
// which bound the name and category first. The tracking id handed to `setup` is kept for the
// host's side; nothing in the game reads it.

#include <string>
#include <string_view>

struct GoogleAnalyticsData {
    std::string trackingId;
};

class GoogleAnalyticsTracker {
public:
    // Keeps the tracking id; no call reaches the host.
    static void setup(const GoogleAnalyticsData& data);
    // The data of the latest setup (empty before the first).
    static const GoogleAnalyticsData& data();
    // Host "sendScreen".
    static void sendScreen(std::string_view name);
    // Host "sendEvent".
    static void sendEvent(std::string_view category, std::string_view action, std::string_view label, int value);
};

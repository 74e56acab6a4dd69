#pragma once
// The host side of LocalNotification: "sendLocalNotification" with an empty title, and the two
// cancels.

#include <string_view>

class LocalNotificationAndroid {
public:
    static void schedule(int id, int delaySeconds, std::string_view message, int kind);
    static void cancel(int id);
    static void cancelAll();
};

/*
 * Turns notification calls into calls on the current platform::host(), looked up afresh each time,
 * leaving out kind and sending an empty title.
 */
#include "platform/LocalNotificationAndroid.h"

#include "platform/Host.h"

void LocalNotificationAndroid::schedule(int id, int delaySeconds, std::string_view message, int /*kind*/) {
    platform::host().sendLocalNotification(id, delaySeconds, "", message);
}

void LocalNotificationAndroid::cancel(int id) { platform::host().cancelLocalNotification(id); }

void LocalNotificationAndroid::cancelAll() { platform::host().cancelAllLocalNotification(); }

/*
 * Forwards the game's notification calls unchanged to LocalNotificationAndroid, which passes them
 * on to the installed host.
 */
#include "platform/LocalNotification.h"

#include "platform/LocalNotificationAndroid.h"

void LocalNotification::schedule(int id, int delaySeconds, std::string_view message, int kind) {
    LocalNotificationAndroid::schedule(id, delaySeconds, message, kind);
}

void LocalNotification::cancel(int id) { LocalNotificationAndroid::cancel(id); }

void LocalNotification::cancelAll() { LocalNotificationAndroid::cancelAll(); }

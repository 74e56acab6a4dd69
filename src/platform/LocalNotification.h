#pragma once
// LocalNotification: notifications the host shows while the game is away.
//
// Ids in use: 0 the come-back reminder (scheduled on the way to the background), 1 the
// room-full reminder (scheduled when the room's hairballs are stored). Coming back cancels all.

#include <string_view>

class LocalNotification {
public:
    // kind (2 come-back, 1 room-full) is not passed on to the host.
    static void schedule(int id, int delaySeconds, std::string_view message, int kind);
    static void cancel(int id);
    static void cancelAll();
};

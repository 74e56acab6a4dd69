#pragma once
// A moment's calendar fields in the player's own time zone, from the one call each system has
// for it without a shared buffer (localtime_r on POSIX, localtime_s on Windows).

#include <ctime>

namespace engine {

std::tm localCalendarTime(std::time_t moment);

}  // namespace engine

#pragma once
// A moment's calendar fields in the player's own time zone, from the one call each system has
// for it without a shared buffer (localtime_r on POSIX, localtime_s on Windows).

#include <ctime>
#include <optional>

namespace engine {

// Empty when the system cannot place the moment.
std::optional<std::tm> localCalendarTime(std::time_t moment);

}  // namespace engine

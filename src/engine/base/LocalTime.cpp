/*
 * The two system calls take their arguments in opposite order and report failure differently:
 * nonzero against null.
 */
#include "engine/base/LocalTime.h"

namespace engine {

std::optional<std::tm> localCalendarTime(std::time_t moment) {
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &moment) != 0) return std::nullopt;
#else
    if (!localtime_r(&moment, &local)) return std::nullopt;
#endif
    return local;
}

}  // namespace engine

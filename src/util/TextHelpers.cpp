#include "util/TextHelpers.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

namespace util {

std::string toCommaValueStr(std::string_view text) {
    const std::size_t minus = text.find('-');
    const bool negative = minus != std::string_view::npos;
    const std::string_view digits = negative ? text.substr(minus + 1) : text;

    std::string result(digits);
    std::size_t n = result.size();
    while (n > 3) {
        n -= 3;
        result.insert(n, 1, ',');
    }
    if (negative) result.insert(0, 1, '-');
    return result;
}

float round(float value, int places) {
    assert(places >= 1 && "round needs at least one place");
    const auto scale = static_cast<float>(static_cast<std::int64_t>(std::pow(10.0, places - 1)));
    const float sign = value >= 0.0f ? 1.0f : -1.0f;
    return sign * std::floor(std::fabs(value) * scale + 0.5f) / scale;
}

int getElapsedDays(long now, long earlier) {
    constexpr long kSecondsPerDay = 86400;
    const long earliest = std::min(earlier, now);
    return static_cast<int>(now / kSecondsPerDay - earliest / kSecondsPerDay);
}

}  // namespace util

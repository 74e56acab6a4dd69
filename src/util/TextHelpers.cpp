/*
 * Turns numbers into display text, rounds them and counts the days between two instants, keeping
 * nothing between calls. Both day counters cap the earlier instant at now, so a clock that was set
 * back yields 0; the local one first turns both instants into calendar dates. formatFloatText
 * copies a table's text piece by piece and has readFloatConversion rebuild its conversion from
 * listed characters, so snprintf receives the rebuilt string and not the table's.
 */
#include "util/TextHelpers.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/base/LocalTime.h"

namespace util {

std::string toCommaValueStr(std::string_view text) {
    const std::size_t minus = text.find('-');
    const bool negative = minus != std::string_view::npos;
    const std::string_view digits = negative ? text.substr(minus + 1) : text;

    std::string result(digits);
    std::size_t n = result.size();
    // Working leftwards keeps n valid, as an insert at n moves only the text to its right: 1234567
    // becomes 1234,567 at n = 4, then 1,234,567 at n = 1.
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
    // Flooring the magnitude and restoring the sign sends halves away from zero: -2.5 with places
    // 1 gives floor(3.0), so -3.
    return sign * std::floor(std::fabs(value) * scale + 0.5f) / scale;
}

int getElapsedDays(long now, long earlier) {
    constexpr long kSecondsPerDay = 86400;
    const long earliest = std::min(earlier, now);
    // Dividing before subtracting counts midnights: 86399 and 86401 are 2 seconds apart but give 1
    // - 0 = 1.
    return static_cast<int>(now / kSecondsPerDay - earliest / kSecondsPerDay);
}

namespace {

// Days since 1970-01-01 of the local calendar date of `seconds`.
long localDayNumber(std::int64_t seconds) {
    const std::optional<std::tm> calendar = engine::localCalendarTime(static_cast<std::time_t>(seconds));
    if (!calendar) return static_cast<long>(seconds / 86400);
    const std::tm& local = *calendar;
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0. Numbering the date itself means a local day of
    // 23 or 25 hours still counts as one.
    const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                              day{static_cast<unsigned>(local.tm_mday)}};
    return static_cast<long>(sys_days(date).time_since_epoch().count());
}

}  // namespace

int getElapsedLocalDays(std::int64_t now, std::int64_t earlier) {
    return static_cast<int>(std::max(0L, localDayNumber(now) - localDayNumber(std::min(earlier, now))));
}

namespace {

// Reads one conversion after its "%" at `pos`; the conversion for snprintf (without any "l"),
// or "" when it is not a floating-point one.
std::string readFloatConversion(std::string_view format, std::size_t& pos) {
    constexpr std::string_view kFlags = "-+ #0";
    constexpr std::string_view kConversions = "fFeEgGaA";
    constexpr std::size_t kMaxDigits = 2;
    std::string conversion = "%";
    while (pos < format.size() && kFlags.find(format[pos]) != std::string_view::npos) conversion += format[pos++];
    auto readDigits = [&] {
        std::size_t count = 0;
        while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
            conversion += format[pos++];
            ++count;
        }
        return count <= kMaxDigits;
    };
    if (!readDigits()) return {};
    if (pos < format.size() && format[pos] == '.') {
        conversion += format[pos++];
        if (!readDigits()) return {};
    }
    // snprintf ignores an l before a floating-point conversion, so %lf is rebuilt as %f; a second
    // l fails the check below.
    if (pos < format.size() && format[pos] == 'l') ++pos;
    if (pos >= format.size() || kConversions.find(format[pos]) == std::string_view::npos) return {};
    conversion += format[pos++];
    return conversion;
}

}  // namespace

std::optional<std::string> formatFloatText(std::string_view format, double value) {
    std::string result;
    int conversions = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c != '%') {
            result += c;
            continue;
        }
        if (pos < format.size() && format[pos] == '%') {
            result += '%';
            ++pos;
            continue;
        }
        const std::string conversion = readFloatConversion(format, pos);
        if (conversion.empty() || ++conversions > 1) return std::nullopt;
        // The conversion was built from checked characters only, so it is a safe format.
        const int length = std::snprintf(nullptr, 0, conversion.c_str(), value);
        if (length < 0) return std::nullopt;
        // The extra byte takes the terminator snprintf writes, and the resize below drops it.
        std::string filled(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(filled.data(), filled.size(), conversion.c_str(), value);
        filled.resize(static_cast<std::size_t>(length));
        result += filled;
    }
    return result;
}

}  // namespace util

#pragma once
// Small, stateless helpers for turning values into text and numbers into display precision.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace util {

// Inserts "," between groups of three digits counted from the right of the decimal text of an
// integer ("-1234567" -> "-1,234,567"). Nothing but a leading "-" is recognised.
std::string toCommaValueStr(std::string_view text);

// Rounds half away from zero to (places - 1) digits after the point, in single precision:
// places 1 gives whole numbers, 3 two decimals, 4 three decimals. places must be at least 1.
float round(float value, int places);

// Calendar-day boundaries in UTC between two instants (seconds since the epoch); 0 when earlier
// is later than now. 23:59:59 and 00:00:01 of the next day are one day apart.
int getElapsedDays(long now, long earlier);
// The same in the local calendar (the time zone localtime shows dates in): midnights of the
// player's own days. 0 when earlier is later than now.
int getElapsedLocalDays(std::int64_t now, std::int64_t earlier);

// Fills a format text taken from a table (never handed to printf as a format) with one value:
// its one floating-point conversion (f, e, g or a, either case, with flags, a width and a
// precision of up to two digits each, an optional "l") shows `value`, and "%%" shows "%".
// nullopt when the text holds any other conversion, more than one, or a broken one: the caller
// then shows the text as it is.
std::optional<std::string> formatFloatText(std::string_view format, double value);

}  // namespace util

/*
 * Checks the text and number helpers with tables of inputs and expected results, one loop per
 * table, and each failure message names the input that caused it. The tables cover digit grouping,
 * rounding, day counting and filling a printf-style format with one double. Their edge rows fix
 * the behaviour for empty text, ties, reversed times and refused formats.
 */
#include "util/TextHelpers.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(CommaValueText, GroupsDigitsInThreesFromTheRight) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"1234567", "1,234,567"},
        {"-999", "-999"},
        {"-1000", "-1,000"},
        {"-1234567", "-1,234,567"},
        {"-", "-"},
        {"123456", "123,456"},
    };
    for (const Case& c : cases) EXPECT_EQ(util::toCommaValueStr(c.text), c.expected) << "text \"" << c.text << "\"";

    // Forty digits are more than a 64-bit integer holds, so grouping has to work on the text
    // itself. 40 is 1 + 13 * 3, which gives 13 commas, 53 characters and a first group of one
    // digit.
    const std::string forty(40, '9');
    const std::string grouped = util::toCommaValueStr(forty);
    EXPECT_EQ(grouped.size(), 53u);
    EXPECT_EQ(grouped.substr(0, 6), "9,999,");
    EXPECT_EQ(grouped.back(), '9');
}

// places is one more than the number of decimals kept: 1.25 with 2 places gives 1.3, and 2.5 with
// 1 place gives 3.
TEST(Rounding, RoundsHalvesAwayFromZeroToPlacesMinusOneDecimals) {
    struct Case {
        float value;
        int places;
        float expected;
    };
    const Case cases[] = {
        {1.25f, 2, 1.3f},   {-1.25f, 2, -1.3f}, {2.5f, 1, 3.0f},     {-2.5f, 1, -3.0f},  {0.0f, 3, 0.0f},
        {2.814f, 3, 2.81f}, {2.815f, 3, 2.82f}, {1.27584f, 4, 1.276f}, {-1.577f, 3, -1.58f}, {7.4f, 1, 7.0f},
        {259199.6f, 1, 259200.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(util::round(c.value, c.places), c.expected) << "round(" << c.value << ", " << c.places << ")";
    }
}

// What counts is the number of UTC midnights between the two times, not the seconds. Two seconds
// across midnight give 1, while 86398 seconds within one day give 0. An earlier time that lies
// after now gives 0, not a negative count.
TEST(ElapsedDays, CountsUtcDayBoundaries) {
    constexpr long kDay = 86400;
    constexpr long kMidnight = 19675 * kDay;  // some UTC midnight
    struct Case {
        long now;
        long earlier;
        int expected;
    };
    const Case cases[] = {
        {kMidnight + 1, kMidnight - 1, 1},            // two seconds across midnight
        {kMidnight + kDay - 1, kMidnight + 1, 0},     // same day, almost a day apart
        {kMidnight + 3 * kDay + 5, kMidnight + 10, 3},
        {kMidnight, 0, 19675},                       // from the epoch
        {kMidnight, kMidnight + 5 * kDay, 0},        // earlier after now
        {kMidnight, kMidnight, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util::getElapsedDays(c.now, c.earlier), c.expected) << "now " << c.now << " earlier " << c.earlier;
    }
}

}  // namespace

TEST(FloatFormatText, FillsExactlyOneFloatingPointConversion) {
    struct Case {
        const char* format;
        double value;
        const char* expected;  // null: not filled, the caller shows the text as it is
    };
    // Exact ties follow printf and go to the even digit, so 2.25 with one decimal gives 2.2. A
    // format without a conversion is still filled, and "%%" becomes "%". Conversions that want
    // something other than one double are refused: "%s", "%d", "%Lf", a "*" width or a second
    // conversion.
    const Case cases[] = {
        {"自动产量 +%.2f%%", 2.81, "自动产量 +2.81%"},
        {"%5.1f", 2.25, "  2.2"},
        {"%-6.1f|", -0.7, "-0.7  |"},
        {"%+.0e", 1500.0, "+2e+03"},
        {"%lf", 0.5, "0.500000"},
        {"%G", 0.5, "0.5"},
        {"no number, 100%%", 1.0, "no number, 100%"},
        {"", 1.0, ""},
        {"%s", 1.0, nullptr},
        {"%d%%", 1.0, nullptr},
        {"%n", 1.0, nullptr},
        {"%.2f and %.2f", 1.0, nullptr},
        {"%*f", 1.0, nullptr},
        {"%.100f", 1.0, nullptr},
        {"%123f", 1.0, nullptr},
        {"%Lf", 1.0, nullptr},
        {"50%", 1.0, nullptr},
        {"%.", 1.0, nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> got = util::formatFloatText(c.format, c.value);
        if (c.expected == nullptr) {
            EXPECT_FALSE(got.has_value()) << "format \"" << c.format << "\" gave \"" << got.value_or("") << "\"";
        } else {
            EXPECT_EQ(got.value_or("<not filled>"), c.expected) << "format \"" << c.format << "\"";
        }
    }
}

/*
 * Checks BigInt through its text form, its operators and its errors. Results are compared with
 * literal decimal strings, with other BigInt values or with Boost's cpp_int as an independent
 * reference. The inputs gather around the edges of 64-bit words, where carries, signs and
 * conversions are most likely to go wrong. The tests share no state and can run in any order.
 */
#include "model/BigInt.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>
#include <gtest/gtest.h>

#include "support/BigIntPrint.h"

namespace {

TEST(BigIntText, ParsesDecimalIntegersAndWritesCanonicalText) {
    struct Case {
        const char* text;
        const char* canonical;
    };
    // The first rows fix the canonical form: no negative zero and no leading zeros. The later ones
    // sit on the edges of word sizes: 2^63 - 1, -2^63, 2^64, then 10^19, which fits an unsigned
    // 64-bit word but not a signed one, and -2^128.
    const Case cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"7", "7"},
        {"007", "7"},
        {"-42", "-42"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"18446744073709551616", "18446744073709551616"},
        {"10000000000000000000", "10000000000000000000"},
        {"999999999999999999999999999999999999999", "999999999999999999999999999999999999999"},
        {"-340282366920938463463374607431768211456", "-340282366920938463463374607431768211456"},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         "1000000000000000000000000000000000000000000000000000000000000000000000000000000000000001"},
    };
    for (const Case& c : cases) {
        const auto parsed = BigInt::parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << "text " << c.text;
        EXPECT_EQ(parsed->toString(), c.canonical) << "text " << c.text;
        // The string constructor and parse() must agree on every accepted text.
        EXPECT_EQ(BigInt(c.text), *parsed) << "text " << c.text;
    }
}

TEST(BigIntText, RejectsTextThatIsNotADecimalInteger) {
    // The accepted form is an optional minus followed by digits and nothing else: no plus sign,
    // spaces, exponent, prefix or fraction. For the same bad text parse() returns an empty
    // optional and the constructor throws.
    for (const char* text : {"", "-", "+5", " 5", "5 ", "1e5", "12a", "--1", "1-", "0x10", "3.0"}) {
        EXPECT_FALSE(BigInt::parse(text).has_value()) << "text \"" << text << "\"";
        EXPECT_THROW(BigInt{std::string(text)}, std::invalid_argument) << "text \"" << text << "\"";
    }
}

TEST(BigIntText, DecimalTextMatchesTheLibraryAcrossLimbCounts) {
    using boost::multiprecision::cpp_int;
    // Powers of two and their neighbours cross every limb boundary the fast paths distinguish.
    for (int bits = 0; bits <= 300; bits += 7) {
        // The exponents run 0, 7, ... 294, from a single word to beyond 256 bits. Exponent 63 is
        // among them and gives 2^63 - 1, 2^63 and 2^63 + 1. Exponent 0 with delta -1 gives 0, for
        // which both signs must print "0".
        for (int delta : {-1, 0, 1}) {
            cpp_int reference = (cpp_int(1) << bits) + delta;
            for (int sign : {1, -1}) {
                const cpp_int value = reference * sign;
                const std::string expected = value.str();
                const BigInt big(expected);
                EXPECT_EQ(big.toString(), expected) << "bits " << bits;
                // Large enough for the longest value: 2^294 has 89 digits, and a sign and the
                // terminator make 91.
                char buffer[128];
                ASSERT_EQ(big.appendDecimal(buffer, sizeof(buffer)), expected.size()) << "bits " << bits;
                EXPECT_EQ(std::string(buffer), expected);
            }
        }
    }
}

TEST(BigIntText, AppendDecimalWritesNothingIntoABufferTooSmall) {
    const BigInt value(-12345);
    // "-12345" is 6 characters and the terminator makes 7. The returned length leaves the
    // terminator out.
    char exact[7];
    EXPECT_EQ(value.appendDecimal(exact, sizeof(exact)), 6u);
    EXPECT_STREQ(exact, "-12345");

    // One byte short. The x's show that the empty string was put there by the call; a partial
    // number must not appear.
    char tooSmall[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(value.appendDecimal(tooSmall, sizeof(tooSmall)), 0u);
    EXPECT_STREQ(tooSmall, "");
    // With a capacity of 0 there is no room even for a terminator, so the null pointer must not be
    // written to.
    EXPECT_EQ(value.appendDecimal(nullptr, 0), 0u);
}

TEST(BigIntArithmetic, FollowsIntegerArithmeticWithTruncatingDivision) {
    const BigInt a(std::int64_t{999999999999999999});
    EXPECT_EQ((a + 1).toString(), "1000000000000000000");
    // a is 10^18 - 1, so its square is 10^36 - 2 * 10^18 + 1.
    EXPECT_EQ((a * a).toString(), "999999999999999998000000000000000001");
    // Evaluated from left to right: the product reaches about 10^30, far beyond 64 bits, before
    // the division brings it back to a * 10^6.
    EXPECT_EQ((a * 1000000 * 1000000 / BigInt(1000000)).toString(), "999999999999999999000000");
    // -3.5 is cut towards zero to -3; rounding down would give -4. The sign may sit on either
    // operand.
    EXPECT_EQ(BigInt(-7) / BigInt(2), BigInt(-3));
    EXPECT_EQ(BigInt(7) / BigInt(-2), BigInt(-3));
    EXPECT_EQ(BigInt(5) - BigInt(8), BigInt(-3));
    EXPECT_EQ(3 * BigInt(4), BigInt(12));
    // Wide factors keep their width.
    EXPECT_EQ((BigInt(3) * std::int64_t{10000000000}).toString(), "30000000000");
    EXPECT_EQ((std::int64_t{-10000000000} * BigInt(3)).toString(), "-30000000000");
    EXPECT_EQ((BigInt(7) * (std::int64_t{1} << 40)).toString(), "7696581394432");

    BigInt total(10);
    total += BigInt(5);
    total -= 20;
    EXPECT_EQ(total, BigInt(-5));
    EXPECT_TRUE(total.isNegative());
}

TEST(BigIntArithmetic, ComparesByValue) {
    const BigInt small(-5);
    // 10^23 needs more than 64 bits, so the comparisons run between values of different widths as
    // well as different signs.
    const BigInt large("100000000000000000000000");
    EXPECT_TRUE(small < large);
    EXPECT_TRUE(small <= large);
    EXPECT_TRUE(large > small);
    EXPECT_TRUE(large >= small);
    EXPECT_TRUE(large != small);
    EXPECT_TRUE(large == BigInt("100000000000000000000000"));
    EXPECT_FALSE(large < large);
    EXPECT_TRUE(large <= large);
}

TEST(BigIntErrors, DivisionByZeroThrows) {
    BigInt value(10);
    EXPECT_THROW(value / BigInt(0), std::domain_error);
    // A default-constructed BigInt is zero and must be refused in the same way.
    EXPECT_THROW(value / BigInt(), std::domain_error);
    // The failed divisions leave the dividend as it was.
    EXPECT_EQ(value, BigInt(10));
}

TEST(BigIntErrors, ConversionToInt64OnlyInsideItsRange) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // The negative range reaches one further than the positive one, so both ends are tried
    // separately.
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(BigInt(kMax).toInt64(), kMax);
    EXPECT_EQ(BigInt(kMin).toInt64(), kMin);
    EXPECT_EQ(BigInt(-1).toInt64(), -1);
    EXPECT_EQ(BigInt().toInt64(), 0);
    // The 1 is added to a BigInt and not to the int64, where the sum would overflow before the
    // conversion could be tested.
    EXPECT_THROW((BigInt(kMax) + 1).toInt64(), std::overflow_error);
    EXPECT_THROW((BigInt(kMin) - 1).toInt64(), std::overflow_error);
    EXPECT_THROW(BigInt("100000000000000000000000000000").toInt64(), std::overflow_error);
    // fitsInt64() answers the same question without throwing, so a caller can ask before
    // converting.
    EXPECT_FALSE((BigInt(kMax) + 1).fitsInt64());
    EXPECT_TRUE(BigInt(kMin).fitsInt64());
}

}  // namespace

/*
 * Compares a shown text with an asked value. One parser reads both sides; when both are integers
 * they compare by value, otherwise as plain texts, for which only == and != can be judged.
 */
#include "programs/desktop/TextExpectation.h"

#include <optional>

#include "model/BigInt.h"

namespace app {

namespace {

// The integer a shown number stands for: digits, an optional leading minus, and either no
// separators or one before every group of three digits.
std::optional<BigInt> shownInteger(const std::string& text) {
    std::string digits;
    std::size_t groupLength = 0;
    bool grouped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') {
            // groupLength counts the digits since the start or the last comma: the first group may
            // hold one to three, later ones exactly three. "1,980" passes; "1980,000" fails at the
            // comma and "12,34" at the end.
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) return std::nullopt;
            grouped = true;
            groupLength = 0;
            continue;
        }
        if (c == '-' && i == 0) {
            digits += c;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits += c;
        ++groupLength;
    }
    if (grouped && groupLength != 3) return std::nullopt;
    return BigInt::parse(digits);
}

}  // namespace

StateCheck checkShownText(const std::string& what, const std::string& shown, Comparison comparison,
                          const std::string& value) {
    const std::optional<BigInt> shownNumber = shownInteger(shown);
    const std::optional<BigInt> expectedNumber = shownInteger(value);
    bool holds = false;
    if (shownNumber && expectedNumber) {
        // Qualified because the local variable holds hides the function of that name.
        holds = app::holds(*shownNumber, comparison, *expectedNumber);
    } else if (comparison == Comparison::Equal || comparison == Comparison::NotEqual) {
        // "Level 5" is no integer, so against "5" it is compared as a text.
        holds = app::holds(shown, comparison, value);
    } else {
        return {false, what + " shows \"" + shown + "\" and \"" + value + "\" is compared with it: " +
                           comparisonText(comparison) + " needs two numbers"};
    }
    if (holds) return {true, {}};
    return {false, "expected " + what + " to show " + comparisonText(comparison) + " " + value + ", but it shows \"" +
                       shown + "\""};
}

}  // namespace app

/*
 * Translates between comparison signs and their enum values through one table, so both directions
 * agree.
 */
#include "programs/desktop/Comparison.h"

#include <array>
#include <utility>

namespace app {

namespace {

constexpr std::array<std::pair<std::string_view, Comparison>, 6> kComparisons = {{
    {"==", Comparison::Equal},
    {"!=", Comparison::NotEqual},
    {"<", Comparison::Less},
    {"<=", Comparison::LessEqual},
    {">", Comparison::Greater},
    {">=", Comparison::GreaterEqual},
}};

}  // namespace

// The match is on the whole text, so " <" fails; on failure `comparison` is left untouched.
bool parseComparison(std::string_view text, Comparison& comparison) {
    for (const auto& [word, value] : kComparisons) {
        if (word == text) {
            comparison = value;
            return true;
        }
    }
    return false;
}

const char* comparisonText(Comparison comparison) {
    for (const auto& [word, value] : kComparisons) {
        // data() is a proper C string here because the table's views cover whole literals.
        if (value == comparison) return word.data();
    }
    return "?";
}

}  // namespace app

#pragma once
// The comparisons a scripted session may ask for: ==, !=, <, <=, >, >=.

#include <string_view>

namespace app {

enum class Comparison { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// False when the text is none of the six.
bool parseComparison(std::string_view text, Comparison& comparison);
const char* comparisonText(Comparison comparison);

// Whether `left comparison right` holds.
template <typename T>
bool holds(const T& left, Comparison comparison, const T& right) {
    switch (comparison) {
    case Comparison::Equal: return left == right;
    case Comparison::NotEqual: return left != right;
    case Comparison::Less: return left < right;
    case Comparison::LessEqual: return left <= right;
    case Comparison::Greater: return left > right;
    case Comparison::GreaterEqual: return left >= right;
    }
    return false;
}

}  // namespace app

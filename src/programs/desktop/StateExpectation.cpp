/*
 * Judges one comparison against a JSON text: the text is parsed, a dotted path is walked to a
 * value, and the kind of that value picks how it is compared. Integers are tried first, then other
 * numbers, then the rest as text. Unreadable JSON, a missing field or an unfit value gives a check
 * that does not hold, with the reason in its message.
 */
#include "programs/desktop/StateExpectation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "model/BigInt.h"

namespace app {

namespace {

using nlohmann::json;

// The value at a dotted path, or null when a step is missing.
const json* find(const json& root, const std::string& field) {
    const json* at = &root;
    std::size_t start = 0;
    // The <= lets an empty last step be looked up too: "a." asks for the key "" inside a. For
    // "cats.0.level" the last step sets start to 13, past the length of 12, and the loop ends.
    while (start <= field.size()) {
        std::size_t dot = field.find('.', start);
        if (dot == std::string::npos) dot = field.size();
        const std::string step = field.substr(start, dot - start);
        if (at->is_object()) {
            const auto found = at->find(step);
            if (found == at->end()) return nullptr;
            at = &*found;
        } else if (at->is_array()) {
            // Parsed as a BigInt so that an index of any length meets the range check before it is
            // narrowed; an array of 3 takes 0 to 2.
            const std::optional<BigInt> index = BigInt::parse(step);
            if (!index || index->isNegative() || *index >= BigInt(std::int64_t(at->size()))) return nullptr;
            at = &(*at)[std::size_t(index->toInt64())];
        } else {
            return nullptr;
        }
        start = dot + 1;
    }
    return at;
}

std::optional<BigInt> integerOf(const json& value) {
    // A bare number too big for 64 bits was already parsed as a double and gives nothing here.
    if (value.is_number_integer()) return value.is_number_unsigned() ? BigInt(value.get<std::uint64_t>()) : BigInt(value.get<std::int64_t>());
    if (value.is_string()) return BigInt::parse(value.get<std::string>());
    return std::nullopt;
}

std::optional<double> realOf(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" is refused; so are "inf", "nan"
    // and an overflowing "1e999".
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

StateCheck judged(bool holds, const std::string& field, const json& found, Comparison comparison,
                  const std::string& value) {
    StateCheck check;
    check.holds = holds;
    if (!holds) {
        check.message = "expected " + field + " " + comparisonText(comparison) + " " + value + ", but it is " +
                        (found.is_string() ? found.get<std::string>() : found.dump());
    }
    return check;
}

}  // namespace

StateCheck checkState(const std::string& stateJson, const std::string& field, Comparison comparison,
                      const std::string& value) {
    const json state = json::parse(stateJson, nullptr, false);
    if (state.is_discarded()) return {false, "the game record is not readable JSON"};
    const json* found = find(state, field);
    if (!found) return {false, "the game record has no field \"" + field + "\""};

    // Comes before the text branch, so a text "1000" counts as greater than 999, which it would
    // not be letter by letter.
    if (const std::optional<BigInt> actual = integerOf(*found)) {
        const std::optional<BigInt> expected = BigInt::parse(value);
        if (!expected) return {false, field + " is an integer; \"" + value + "\" is not"};
        return judged(holds(*actual, comparison, *expected), field, *found, comparison, value);
    }
    if (found->is_number()) {
        const std::optional<double> expected = realOf(value);
        if (!expected) return {false, field + " is a number; \"" + value + "\" is not"};
        return judged(holds(found->get<double>(), comparison, *expected), field, *found, comparison, value);
    }
    if (comparison != Comparison::Equal && comparison != Comparison::NotEqual) {
        return {false, field + " is not a number: only == and != apply"};
    }
    // A boolean is compared by its JSON text, so true equals the value "true".
    const std::string actual = found->is_string() ? found->get<std::string>() : found->dump();
    return judged(holds(actual, comparison, value), field, *found, comparison, value);
}

}  // namespace app

/*
 * Decodes UTF-8 one sequence at a time, taking the length from the lead byte and six bits from
 * each continuation byte.
 */
#include "engine/base/Utf8.h"

#include <algorithm>

namespace engine {

std::size_t utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Needs `at` below text.size(). A malformed sequence advances by one byte only, so the byte after
// it is tried as a lead byte.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = utf8SequenceLength(lead);
    if (length == 1) {
        ++at;
        return lead < 0x80 ? char32_t(lead) : kReplacement;
    }
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    // For E2 82 AC the mask 0x7F >> 3 keeps 2, and the loop builds 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += length;
    return code;
}

}  // namespace engine

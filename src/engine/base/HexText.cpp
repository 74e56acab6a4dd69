/*
 * Writes the high half of each byte first, so 0x3f becomes "3f"; no bytes give an empty text.
 */
#include "engine/base/HexText.h"

namespace engine {

std::string hexText(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

}  // namespace engine

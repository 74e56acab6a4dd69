#pragma once
// Which characters a TrueType font (or the first font of a TrueType collection) maps to a
// glyph, read from its "cmap" table (Unicode subtables of format 4 and 12).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace content_test {

// nullopt when the data is not a font with a Unicode cmap (the reason in `error`).
std::optional<std::set<char32_t>> readCharacterMap(const std::vector<std::uint8_t>& font, std::string& error);

// The code points of UTF-8 text; malformed bytes become U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace content_test

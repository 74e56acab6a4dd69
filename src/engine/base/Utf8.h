#pragma once
// Walking UTF-8 text a character at a time. Malformed bytes never stop the walk: a stray
// continuation byte or a sequence cut short counts as one character of its own.

#include <cstddef>
#include <string_view>

namespace engine {

// The bytes of the character a lead byte begins (1 for a byte that begins none).
std::size_t utf8SequenceLength(unsigned char lead);

// The code point of the character at `at`, which moves past it (U+FFFD for malformed bytes).
char32_t nextCodePoint(std::string_view text, std::size_t& at);

}  // namespace engine

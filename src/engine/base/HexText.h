#pragma once
// Bytes as lower-case hexadecimal text, two digits a byte: for dumps and listings of binary
// values that people and scripts compare.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

std::string hexText(const std::vector<std::uint8_t>& bytes);

}  // namespace engine

#pragma once
// Whole files read and written in one call, and the temporary folder they usually live in.

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/files/TemporaryFolder.h"

namespace testsupport {

inline void writeFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport

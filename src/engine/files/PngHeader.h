#pragma once
// What a PNG's header claims, read before anything decodes the file. A picture larger than any
// the game shows is refused here in a moment; decoding what a damaged or hostile header claims
// (30000 x 30000) would hold the start for many seconds and gigabytes.

#include <optional>
#include <string>

namespace engine {

// The largest width and height of a picture the game loads.
constexpr int kLargestPictureSide = 4096;

struct PngSize {
    int width = 0;
    int height = 0;
};

// The size in the IHDR chunk; nothing when the file cannot be read or is not a PNG.
std::optional<PngSize> readPngSize(const std::string& path);

// False, after logging why, when the PNG at path claims a side beyond kLargestPictureSide.
// Files that are not PNGs pass: their decoder judges them.
bool pictureSizeAllowed(const std::string& path);

}  // namespace engine

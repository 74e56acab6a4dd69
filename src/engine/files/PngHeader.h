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

// Why the PNG at path is not to be decoded: it claims a side beyond kLargestPictureSide. Empty
// when it may be (files that are not PNGs too: their decoder judges them). Logs nothing, so a
// decoding thread may ask.
std::string oversizedPicture(const std::string& path);

}  // namespace engine

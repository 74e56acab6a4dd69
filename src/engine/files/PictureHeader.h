#pragma once
// What a picture's header claims (PNG, or WebP as the page sends its pictures), read before
// anything decodes the file. A picture larger than any the game shows is refused here in a
// moment; decoding what a damaged or hostile header claims (30000 x 30000) would hold the start
// for many seconds and gigabytes.

#include <optional>
#include <string>

namespace engine {

// The largest width and height of a picture the game loads.
constexpr int kLargestPictureSide = 4096;

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The size a PNG's IHDR chunk or a WebP's first chunk (VP8L lossless, VP8 lossy, VP8X extended)
// claims; nothing when the file cannot be read or is neither.
std::optional<PictureSize> readPictureSize(const std::string& path);

// Why a picture of that size is not to be decoded: a side beyond kLargestPictureSide. Empty
// when it may be.
std::string oversizedPicture(const PictureSize& size);
// The same for the picture at path (files of no known format may be: their decoder judges them).
// Logs nothing, so a decoding thread may ask.
std::string oversizedPicture(const std::string& path);

}  // namespace engine

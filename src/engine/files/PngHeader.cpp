/*
 * Learns a PNG's claimed size from its first 24 bytes, without decoding, and words the refusal for
 * one that is too large.
 */
#include "engine/files/PngHeader.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace engine {

namespace {

// PNG stores the highest byte first; shifting gives the same result on any host, so 00 00 02 D0 is
// 720. The casts keep the shift by 24 out of signed int.
std::uint32_t readBigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

std::optional<PngSize> readPngSize(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    std::array<unsigned char, 24> header{};
    // Fails for a file that did not open as well as for one shorter than 24 bytes.
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::size_t i = 0; i < 8; ++i) {
        if (header[i] != kSignature[i]) return std::nullopt;
    }
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    const std::uint32_t width = readBigEndian32(&header[16]), height = readBigEndian32(&header[20]);
    // The format allows up to 2^31 - 1; a zero side is no picture.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    // Both sides were checked against the largest int above, so the casts lose nothing.
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

std::string oversizedPicture(const std::string& path) {
    const std::optional<PngSize> size = readPngSize(path);
    // The limit itself is allowed: 4096 x 4096 passes, 4097 x 1 gets a message.
    if (!size || (size->width <= kLargestPictureSide && size->height <= kLargestPictureSide)) return {};
    return formatString("the picture claims %dx%d, beyond the largest the game loads (%dx%d)", size->width,
                        size->height, kLargestPictureSide, kLargestPictureSide);
}

}  // namespace engine

#include "engine/files/PictureHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace engine {

namespace {

// The longest header read: a WebP's RIFF header, chunk header and VP8 frame header.
constexpr std::size_t kHeaderBytes = 30;
using Header = std::array<unsigned char, kHeaderBytes>;

std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t littleEndian(const unsigned char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
}

bool named(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

std::optional<PictureSize> pngSize(const Header& header, std::size_t length) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (length < 24 || std::memcmp(header.data(), kSignature, 8) != 0 || !named(&header[12], "IHDR")) {
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian32(&header[16]), height = bigEndian32(&header[20]);
    // The format allows up to 2^31 - 1; a zero side is no picture.
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// RIFF, the file's length, WEBP, then the first chunk: its name at 12, its length at 16 and its
// data from 20 (the layouts of libwebp's container and bitstream documents).
std::optional<PictureSize> webpSize(const Header& header, std::size_t length) {
    if (length < 20 || !named(&header[0], "RIFF") || !named(&header[8], "WEBP")) return std::nullopt;
    const unsigned char* data = &header[20];
    std::uint32_t width = 0, height = 0;
    if (named(&header[12], "VP8L")) {
        // A signature byte, then 14 bits of width - 1, 14 of height - 1, alpha, a version of 0.
        if (length < 25 || data[0] != 0x2f) return std::nullopt;
        const std::uint32_t bits = littleEndian(data + 1, 4);
        if (bits >> 29 != 0) return std::nullopt;
        width = (bits & 0x3fff) + 1;
        height = ((bits >> 14) & 0x3fff) + 1;
    } else if (named(&header[12], "VP8 ")) {
        // A key frame's 3-byte tag (bit 0 clear), its start code, then 14-bit sides (2 bits of scale).
        if (length < 30 || (data[0] & 1) != 0 || data[3] != 0x9d || data[4] != 0x01 || data[5] != 0x2a) {
            return std::nullopt;
        }
        width = littleEndian(data + 6, 2) & 0x3fff;
        height = littleEndian(data + 8, 2) & 0x3fff;
    } else if (named(&header[12], "VP8X")) {
        // Flags and 3 reserved bytes, then the canvas's width - 1 and height - 1 in 24 bits each.
        if (length < 30) return std::nullopt;
        width = littleEndian(data + 4, 3) + 1;
        height = littleEndian(data + 7, 3) + 1;
    } else {
        return std::nullopt;
    }
    if (width == 0 || height == 0) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace

std::optional<PictureSize> readPictureSize(const std::string& path) {
    std::ifstream in(pathFromUtf8(path), std::ios::binary);
    Header header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto length = static_cast<std::size_t>(in.gcount());
    if (std::optional<PictureSize> size = pngSize(header, length)) return size;
    return webpSize(header, length);
}

std::string oversizedPicture(const PictureSize& size) {
    if (size.width <= kLargestPictureSide && size.height <= kLargestPictureSide) return {};
    return formatString("the picture claims %dx%d, beyond the largest the game loads (%dx%d)", size.width,
                        size.height, kLargestPictureSide, kLargestPictureSide);
}

std::string oversizedPicture(const std::string& path) {
    const std::optional<PictureSize> size = readPictureSize(path);
    return size ? oversizedPicture(*size) : std::string();
}

}  // namespace engine

/*
 * Stands in for a renderer, an audio device and a platform by keeping records instead of producing
 * output. Textures live in a map by id, and a second map from file path to id lets a repeated load
 * find the same record, so the two maps have to change together. Draw calls gather between
 * beginFrame and endFrame, and endFrame publishes them as the last frame. Screen captures go
 * through a small PNG encoder that builds the whole file in memory without a compression library.
 */
#include "engine/headless/HeadlessBackend.h"

#include <array>
#include <cmath>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"
#include "engine/files/PictureHeader.h"

namespace engine::headless {

namespace {

// The CRC-32 that PNG requires, computed bit by bit over the bytes from `from` to the end.
std::uint32_t crc32(const std::vector<unsigned char>& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

void putBigEndian32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void putChunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data) {
    putBigEndian32(png, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the CRC covers the type and the data but not the
    // length.
    std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    putBigEndian32(png, crc32(png, start));
}

// A black grayscale PNG, its image data in stored (uncompressed) deflate blocks.
std::vector<unsigned char> blackPng(int width, int height) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), static_cast<std::size_t>(width), 0);
    }
    // The two-byte zlib header: deflate with a 32 KB window and no preset dictionary.
    std::vector<unsigned char> zlib = {0x78, 0x01};
    // A stored block holds at most 65535 bytes, so larger images take several. The `at == 0` test
    // lets even empty data produce one block, since a deflate stream needs a final one.
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        bool last = at + n == raw.size();
        zlib.push_back(last ? 1 : 0);
        // The length goes low byte first, followed by its complement. A 2 x 2 image has 6 raw
        // bytes (two rows of a filter byte and two pixels), giving 06 00 F9 FF.
        zlib.push_back(static_cast<unsigned char>(n & 0xFF));
        zlib.push_back(static_cast<unsigned char>(n >> 8));
        zlib.push_back(static_cast<unsigned char>(~n & 0xFF));
        zlib.push_back(static_cast<unsigned char>((~n >> 8) & 0xFF));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (last) break;
    }
    // Adler-32 of the uncompressed bytes, which closes the zlib stream. For the 6 zero bytes of a
    // 2 x 2 image, a stays 1 and b counts up to 6, giving 0x00060001.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian32(zlib, (b << 16) | a);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    putBigEndian32(ihdr, static_cast<std::uint32_t>(width));
    putBigEndian32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});  // 8-bit grayscale
    putChunk(png, "IHDR", ihdr);
    putChunk(png, "IDAT", zlib);
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace

// Continuation bytes (10xxxxxx) add nothing, so each character counts once: "aé" is three bytes
// but measures 0.6 + 1.0 = 1.6.
float headlessTextWidth(const std::string& utf8Text) {
    float width = 0;
    for (unsigned char c : utf8Text) {
        if (c < 0x80) width += 0.6f;
        else if ((c & 0xC0) != 0x80) width += 1.0f;  // the lead byte of a wider character
    }
    return width;
}

HeadlessBackend::HeadlessBackend(int frameWidth, int frameHeight, std::string writablePath)
    : frameWidth_(frameWidth), frameHeight_(frameHeight), writablePath_(std::move(writablePath)) {
    // A non-empty path is made to end in a slash so that a file name can be appended directly; an
    // empty one stays empty.
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
}

// Ids only count up and are not reused after a release, so an old id cannot come to mean a newer
// texture.
TextureId HeadlessBackend::addTexture(TextureRecord record) {
    TextureId id = nextTexture_++;
    textures_[id] = std::move(record);
    return id;
}

TextureInfo HeadlessBackend::loadTexture(const std::string& resolvedPath) {
    // The key is the path string exactly as given, so two spellings of one file get two textures.
    if (auto it = byPath_.find(resolvedPath); it != byPath_.end()) {
        const TextureRecord& record = textures_[it->second];
        return {it->second, record.width, record.height};
    }
    const std::optional<PictureSize> size = readPictureSize(resolvedPath);
    // Failures are not remembered: a later load of the same path reads the file again.
    if (!size) {
        logError("HeadlessBackend: \"%s\" is not a readable PNG or WebP picture", resolvedPath.c_str());
        return {};
    }
    if (const std::string oversized = oversizedPicture(*size); !oversized.empty()) {
        logError("HeadlessBackend: \"%s\" not loaded: %s", resolvedPath.c_str(), oversized.c_str());
        return {};
    }
    const int width = size->width, height = size->height;
    TextureId id = addTexture({resolvedPath, width, height, false});
    byPath_[resolvedPath] = id;
    return {id, width, height};
}

TextExtent HeadlessBackend::measureText(const TextRun& run) {
    return {run.size * headlessTextWidth(run.text), run.size * 1.2f};
}

// Each call makes a new texture, even for the same text. Sizes round up to whole pixels: "aé" at
// size 12 measures 19.2 x 14.4 and becomes 20 x 15. Empty text has no width and yields an empty
// result without a record.
TextureInfo HeadlessBackend::renderText(const TextRun& run) {
    TextExtent extent = measureText(run);
    int width = static_cast<int>(std::ceil(extent.width));
    int height = static_cast<int>(std::ceil(extent.lineHeight));
    if (width <= 0 || height <= 0) return {};
    TextureId id = addTexture({"text:" + run.text, width, height, false});
    return {id, width, height};
}

// Loads are not counted: one release drops the record however often the path was loaded, and the
// next load gets a new id. An unknown id is ignored.
void HeadlessBackend::releaseTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    // Must come before the erase below, which destroys the path being used as the key.
    if (byPath_.count(it->second.path)) byPath_.erase(it->second.path);
    textures_.erase(it);
}

// The pointer stays valid until this id is released, since map entries do not move when others
// come and go.
const HeadlessBackend::TextureRecord* HeadlessBackend::texture(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

std::size_t HeadlessBackend::liveTextureCount() const { return textures_.size(); }

void HeadlessBackend::beginFrame() {
    // Only the count is reset; the old records stay in currentFrame_ to be overwritten.
    currentDrawCount_ = 0;
    clipping_ = false;
}

void HeadlessBackend::setClip(const PixelRect* rect) {
    // A null rect turns clipping off but leaves the old clip_ in place, so a draw call's `clip`
    // has meaning only when `clipped` is true.
    clipping_ = rect != nullptr;
    if (rect) clip_ = *rect;
}

void HeadlessBackend::drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                    int indexCount) {
    // Reuse the records of earlier frames so a steady frame does not allocate.
    if (currentDrawCount_ == currentFrame_.size()) currentFrame_.emplace_back();
    DrawCall& call = currentFrame_[currentDrawCount_++];
    call.texture = texture;
    // The vertices and indices are copied, so the caller may reuse its buffers after the call;
    // assign keeps the capacity the record already has.
    call.vertices.assign(vertices, vertices + vertexCount);
    call.indices.assign(indices, indices + indexCount);
    call.clipped = clipping_;
    call.clip = clip_;
}

void HeadlessBackend::endFrame() {
    // Cut to this frame's count so no draws linger from a longer one: after frames of 3 and then 2
    // draws, the list has 2.
    lastFrame_.resize(currentDrawCount_);
    // Swapping hands the previous frame's buffers back to currentFrame_ for reuse, where a move
    // would leave it without them.
    for (std::size_t i = 0; i < currentDrawCount_; ++i) std::swap(lastFrame_[i], currentFrame_[i]);
    ++framesPresented_;
}

bool writeBlankPng(const std::string& path, int width, int height) {
    std::ofstream out(pathFromUtf8(path), std::ios::binary);
    if (!out || width <= 0 || height <= 0) {
        logError("HeadlessBackend: cannot write the PNG \"%s\"", path.c_str());
        return false;
    }
    auto png = blackPng(width, height);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

bool HeadlessBackend::captureScreen(const std::string& pngPath) {
    if (!writeBlankPng(pngPath, frameWidth_, frameHeight_)) return false;
    // Recorded only after a successful write, so the list holds no failed captures.
    captures_.push_back(pngPath);
    return true;
}

void HeadlessBackend::setFrameSize(int width, int height) {
    frameWidth_ = width;
    frameHeight_ = height;
}

void HeadlessBackend::playMusic(const std::string& resolvedPath, bool loop) {
    musicPath_ = resolvedPath;
    musicLoop_ = loop;
    musicPlaying_ = true;
}

void HeadlessBackend::stopMusic() { musicPlaying_ = false; }

// Effects stay in the list for good, in the order played; stopping one only sets its flag, so
// tests can still see that it was played.
SoundId HeadlessBackend::playEffect(const std::string& resolvedPath, bool loop, float volume) {
    SoundId id = nextSound_++;
    effects_.push_back({id, resolvedPath, loop, volume, false});
    return id;
}

void HeadlessBackend::stopEffect(SoundId id) {
    for (auto& effect : effects_) {
        if (effect.id == id) effect.stopped = true;
    }
}

void HeadlessBackend::stopAllEffects() {
    for (auto& effect : effects_) effect.stopped = true;
}

void HeadlessBackend::unloadEffect(const std::string& resolvedPath) { unloaded_.push_back(resolvedPath); }

bool HeadlessBackend::openURL(const std::string& url) {
    urls_.push_back(url);
    return true;
}

}  // namespace engine::headless

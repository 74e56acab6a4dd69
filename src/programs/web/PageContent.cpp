/*
 * Fills out a content folder from two listings: one names files to be copied, the other WAVE files
 * whose samples are repeated in place. A line that cannot be used is logged and skipped, and a
 * listing that cannot be opened gives no lines and so no work. Because a repeated sound overwrites
 * its own source, a second run over the same folder lengthens it again unless the copying step has
 * first restored it.
 */
#include "programs/web/PageContent.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"

namespace app::web {

namespace {

constexpr int kMostRepeats = 16;

std::uint32_t readLittle32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Goes from the highest byte down: the bytes 10 27 00 00 (hex) give 0x2710, which is 10000.
    // The cast keeps a byte of 0x80 or more from being sign-extended.
    for (int i = 3; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

void writeLittle32(std::string& bytes, std::size_t at, std::uint32_t value) {
    // Overwrites in place, so the four bytes at this position must already exist.
    for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char((value >> (8 * i)) & 0xff);
}

// The RIFF file with its "data" chunk's bytes repeated; empty when it is no such file.
std::string repeatedWave(const std::string& wave, int times) {
    if (wave.size() < 12 || wave.compare(0, 4, "RIFF") != 0 || wave.compare(8, 4, "WAVE") != 0) return {};
    // After the 12-byte header each chunk is a four-letter name, a 32-bit size and that many
    // bytes; the walk goes from chunk to chunk until it meets "data".
    for (std::size_t at = 12; at + 8 <= wave.size();) {
        const std::uint32_t size = readLittle32(wave, at + 4);
        if (wave.compare(at, 4, "data") == 0) {
            if (at + 8 + size > wave.size()) return {};
            const std::string samples = wave.substr(at + 8, size);
            std::string out = wave.substr(0, at + 8);
            for (int i = 0; i < times; ++i) out += samples;
            out += wave.substr(at + 8 + size);
            // Both sizes must match the longer file. With a 44-byte header and 1000 bytes of
            // samples, three times gives a data size of 3000 and a RIFF size of 3044 - 8 = 3036.
            writeLittle32(out, at + 4, std::uint32_t(samples.size() * std::size_t(times)));
            writeLittle32(out, 4, std::uint32_t(out.size() - 8));
            return out;
        }
        // Chunks are padded to an even length: one of size 5 takes 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return {};
}

// A plain path below the content folder (no way out of it).
bool insideTheContent(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

void writeCopies(const std::string& dataDir) {
    std::ifstream listing(dataDir + "/" + kCopiesListing);
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream words(line);
        std::string copy, original;
        if (!(words >> copy >> original) || !insideTheContent(copy) || !insideTheContent(original)) {
            engine::logError("%s: the line \"%s\" names no copy", kCopiesListing, line.c_str());
            continue;
        }
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(dataDir + "/" + copy).parent_path(), error);
        // Sets error anew, so a folder that could not be made shows up as a failed copy. A copy
        // already there is replaced.
        std::filesystem::copy_file(dataDir + "/" + original, dataDir + "/" + copy,
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error) engine::logError("%s: cannot copy %s: %s", kCopiesListing, original.c_str(), error.message().c_str());
    }
}

void repeatSounds(const std::string& dataDir) {
    std::ifstream listing(dataDir + "/" + kRepeatsListing);
    std::string line;
    while (std::getline(listing, line)) {
        std::istringstream words(line);
        std::string name;
        int times = 0;
        // Fewer than two times would change nothing, and the upper limit bounds how far a file can
        // grow.
        if (!(words >> name >> times) || times < 2 || times > kMostRepeats || !insideTheContent(name)) {
            engine::logError("%s: the line \"%s\" names no sound to repeat", kRepeatsListing, line.c_str());
            continue;
        }
        const std::string path = dataDir + "/" + name;
        std::ifstream in(path, std::ios::binary);
        // Read completely before the same path is truncated for writing. A missing file reads as
        // empty and is logged below as no sound.
        const std::string wave((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string whole = repeatedWave(wave, times);
        if (whole.empty()) {
            engine::logError("%s: %s is no sound to repeat", kRepeatsListing, path.c_str());
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << whole;
        if (!out) engine::logError("%s: cannot write %s", kRepeatsListing, path.c_str());
    }
}

}  // namespace

void unpackPageContent(const std::string& dataDir) {
    // Copies come first, so the second listing may name a file made by the first, and a copy gets
    // its original's samples before they are repeated.
    writeCopies(dataDir);
    repeatSounds(dataDir);
}

}  // namespace app::web

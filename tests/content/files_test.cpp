// The content folder holds every file the game names, the hairball sprite sheet has every frame
// inside its picture, the strings files every key, and the whole stays small.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/scene/SpriteFrame.h"
#include "support/ContentEngine.h"
#include "support/ContentManifest.h"

namespace content_test {
namespace {

// Holds the content folder to what manifest() promises: files present, pictures and sounds
// readable and of the right size or length, sprite frames inside their picture, strings filled in,
// the total under its limit. The fixture tests take name patterns from the manifest, widen them
// with expandPattern and read through files(). pngSize and waveSeconds look only at the bytes and
// answer unusable input with {0, 0} or -1, values that the tests then reject. The tests of total
// size and of pattern expansion need no engine, so they stand outside the fixture.
class ContentFiles : public ContentEngineTest {};

// Width and height from a PNG's header; {0, 0} when the bytes are not a PNG.
std::pair<int, int> pngSize(const std::vector<std::uint8_t>& bytes) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes are the 8 of the signature, 8 for the first chunk's length and type, and 4 each for
    // width and height. The size check comes first because std::equal reads 8 bytes
    // unconditionally.
    if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 02 D0 give 720. A top byte of 0x80 or more turns
    // the result negative, which a test for w > 0 refuses.
    auto u32 = [&](std::size_t at) { return int(bytes[at]) << 24 | int(bytes[at + 1]) << 16 | int(bytes[at + 2]) << 8 | bytes[at + 3]; };
    return {u32(16), u32(20)};
}

TEST_F(ContentFiles, EveryNamedFileIsThereAndEveryPictureIsAPng) {
    int checked = 0;
    for (const auto& pattern : manifest()["files"]) {
        for (const std::string& path : expandPattern(pattern.get<std::string>())) {
            // Counted before the existence check, so missing files do not also trip the total
            // below.
            ++checked;
            if (!files().isFileExist(path)) {
                ADD_FAILURE() << "missing: " << path;
                continue;
            }
            if (path.ends_with(".png")) {
                const auto bytes = files().getDataFromFile(path);
                // An unreadable file becomes an empty vector, for which pngSize gives {0, 0}, so
                // it fails here as well.
                const auto [w, h] = pngSize(bytes.value_or(std::vector<std::uint8_t>{}));
                EXPECT_TRUE(w > 0 && h > 0) << path << " is not a PNG picture";
            }
        }
    }
    // Without this a manifest with an empty list would pass, since the loop would check nothing.
    EXPECT_GT(checked, 100) << "the manifest's file list expanded to almost nothing";
}

TEST_F(ContentFiles, SpriteSheetsHoldEveryFrameInsideTheirPicture) {
    for (const auto& [plist, names] : manifest()["spriteSheets"].items()) {
        auto& cache = driver().director().getSpriteFrameCache();
        // ASSERT, because without its sheet every frame lookup below would fail too; it ends the
        // whole test, later sheets included.
        ASSERT_TRUE(cache.addSpriteFramesWithFile(plist)) << plist;
        for (const auto& pattern : names) {
            for (const std::string& name : expandPattern(pattern.get<std::string>())) {
                const engine::SpriteFrame* frame = cache.getSpriteFrameByName(name);
                if (!frame) {
                    ADD_FAILURE() << plist << " has no frame " << name;
                    continue;
                }
                const engine::Rect& r = frame->getRect();
                const auto& texture = frame->getTexture();
                // The edges are inclusive: in a picture 1024 wide, a frame at x 900 may be 124
                // wide but not 125.
                EXPECT_TRUE(r.size.width > 0 && r.size.height > 0 && r.origin.x >= 0 && r.origin.y >= 0 &&
                            r.origin.x + r.size.width <= texture.width && r.origin.y + r.size.height <= texture.height)
                    << name << " lies outside its " << texture.width << "x" << texture.height << " picture";
            }
        }
    }
    EXPECT_TRUE(takeComplaints().empty());
}

TEST_F(ContentFiles, StringsFilesHoldEveryKeyTheGameReads) {
    for (const auto& [path, keys] : manifest()["strings"].items()) {
        const auto values = files().getValueMapFromFile(path);
        for (const auto& pattern : keys) {
            for (const std::string& key : expandPattern(pattern.get<std::string>())) {
                const auto it = values.find(key);
                // A missing key and an empty text fail alike; the end() check must stay first, as
                // it->second does not exist there.
                EXPECT_TRUE(it != values.end() && !it->second.empty()) << path << " lacks a text for " << key;
            }
        }
    }
    EXPECT_TRUE(takeComplaints().empty());
}

// The credits screen wraps the licence text at its own width, so a paragraph must be one line of
// the file: a line broken where the original was folded ends in a stub of a word or two.
void expectParagraphsOnOneLine(const std::string& text) {
    // Plain ASCII ranges, so the bytes of multi-byte UTF-8 characters count as neither case. A
    // line without Latin letters therefore never makes the next one a continuation.
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto has = [](const std::string& line, auto kind) { return std::any_of(line.begin(), line.end(), kind); };
    const auto shouting = [&](const std::string& line) { return has(line, upper) && !has(line, lower); };
    std::istringstream lines(text);
    std::string before, line;
    // The step "before = line" also runs after continue, so a blank line or an address becomes the
    // line before and breaks the paragraph.
    for (int number = 1; std::getline(lines, line); ++number, before = line) {
        // Addresses stand on lines of their own; so does whatever follows a heading or a rule.
        if (line.empty() || line.starts_with("http") || !(has(before, upper) || has(before, lower))) continue;
        // before.back() needs a non-empty string; the check above has already skipped every line
        // whose predecessor holds no letter. Two neighbouring lines in capitals count as one
        // folded paragraph.
        const bool goesOn = line[0] == ' ' || line[0] == '(' || line[0] == '"' || lower(line[0]) ||
                            before.back() == ',' || (shouting(before) && shouting(line));
        EXPECT_FALSE(goesOn) << "line " << number << " goes on with line " << number - 1 << ": \"" << line << "\"";
    }
}

TEST_F(ContentFiles, LicenceParagraphsAreLeftToTheCreditsScreenToWrap) {
    const auto licences = contentFilesUnder("text", ".txt");
    ASSERT_EQ(licences.size(), 3u) << "one in each language";
    for (const std::string& licence : licences) {
        SCOPED_TRACE(licence);
        const std::string text = files().getStringFromFile(licence);
        // An empty text has no lines and would pass the paragraph check unseen.
        ASSERT_FALSE(text.empty());
        expectParagraphsOnOneLine(text);
    }
}

TEST_F(ContentFiles, PicturesFitThePlacesTheCodePutsThemIn) {
    for (const auto& [pattern, limit] : manifest()["pictureSizes"].items()) {
        if (pattern == "about") continue;
        for (const std::string& path : expandPattern(pattern)) {
            const auto [w, h] = pngSize(files().getDataFromFile(path).value_or(std::vector<std::uint8_t>{}));
            // "exact" wants both sides equal; otherwise "max" is an upper bound, and the sides
            // must also be above 0 so that the {0, 0} of an unreadable picture fails.
            if (limit.contains("exact")) {
                EXPECT_TRUE(w == limit["exact"][0] && h == limit["exact"][1]) << path << " is " << w << "x" << h;
            } else {
                EXPECT_TRUE(w > 0 && w <= limit["max"][0] && h > 0 && h <= limit["max"][1]) << path << " is " << w << "x" << h;
            }
        }
    }
}

// Length in seconds of a PCM WAVE file; negative when it is not one the mixer plays.
double waveSeconds(const std::vector<std::uint8_t>& b) {
    // WAVE numbers are little-endian, unlike those of a PNG: the bytes 44 AC 00 00 give 44100.
    auto u16 = [&](std::size_t at) { return unsigned(b[at]) | unsigned(b[at + 1]) << 8; };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") return -1;
    unsigned byteRate = 0;
    // Walks the chunks after the 12-byte RIFF header; the condition keeps the 4-byte id and the
    // 4-byte size readable.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        const std::size_t size = u32(at + 4);
        // The format tag lies at +8 and the byte rate at +16. A "fmt " chunk cut off before +24 is
        // passed over, which leaves byteRate at 0.
        if (id == "fmt " && at + 24 <= b.size()) {
            if (u16(at + 8) != 1) return -1;  // not PCM
            byteRate = u32(at + 16);
        } else if (id == "data") {
            // The rate must be known by now, so "fmt " has to come before "data". 88200 bytes at
            // 44100 a second give 2.0; a size that runs past the end of the file gives -1.
            return byteRate == 0 || size == 0 || at + 8 + size > b.size() ? -1 : double(size) / byteRate;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return -1;
}

TEST_F(ContentFiles, SoundsArePcmWavesOfASensibleLength) {
    for (const auto& [kind, entry] : manifest()["sounds"].items()) {
        if (kind == "about") continue;
        for (const auto& pattern : entry["files"]) {
            for (const std::string& path : expandPattern(pattern.get<std::string>())) {
                const double seconds = waveSeconds(files().getDataFromFile(path).value_or(std::vector<std::uint8_t>{}));
                EXPECT_GT(seconds, 0) << path << " is not a PCM WAVE file";
                if (entry.contains("minSeconds")) {
                    EXPECT_GE(seconds, entry["minSeconds"].get<double>()) << path;
                }
                if (entry.contains("maxSeconds")) {
                    EXPECT_LE(seconds, entry["maxSeconds"].get<double>()) << path;
                }
            }
        }
    }
}

TEST(ContentSize, TheWholeContentStaysUnderItsLimit) {
    namespace fs = std::filesystem;
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(contentDir())) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    // An empty folder would otherwise pass as a small one.
    EXPECT_GT(total, 0u);
    EXPECT_LE(total, manifest()["maxContentBytes"].get<std::uintmax_t>()) << "content is " << total << " bytes";
}

TEST(ContentManifestPatterns, ExpandRangesAndChoicesInOrder) {
    struct Case {
        const char* pattern;
        std::vector<std::string> expected;
    };
    // The cases pin down that leading zeros are kept, that the last group varies fastest, that a
    // choice may be empty, and that a range may grow a digit.
    const Case cases[] = {
        {"plain.png", {"plain.png"}},
        {"cat{01..03}.csb", {"cat01.csb", "cat02.csb", "cat03.csb"}},
        {"a{1..2}_{x,y}", {"a1_x", "a1_y", "a2_x", "a2_y"}},
        {"cry{,_fat}.wav", {"cry.wav", "cry_fat.wav"}},
        {"n{9..10}", {"n9", "n10"}},
    };
    for (const Case& c : cases) EXPECT_EQ(expandPattern(c.pattern), c.expected) << c.pattern;
    // Two patterns that expand to different counts, 2 and 3 here, must be refused with an
    // exception.
    EXPECT_THROW(expandPair("a{1..2}", "b{1..3}"), std::invalid_argument);
}

}  // namespace
}  // namespace content_test

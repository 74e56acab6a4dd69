/*
 * Exercises file lookup, plist parsing, sprite sheet loading, picture header reading and UTF-8
 * path conversion against real files on disk. Tests that need a layout of their own write it under
 * the writable path and point the search paths at it, while the others read the suite's data
 * folder. The byte-building helpers in the middle feed the two picture tests: one checks what size
 * a header yields, the other what is done with a size that is too large. Expected failures are
 * checked twice where a message matters, by the returned value and by the captured log.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/NativePaths.h"
#include "engine/files/PictureHeader.h"
#include "engine/files/Plist.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/headless/LogCapture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "support/TestDriver.h"
#include "testsupport/TestWorld.h"

using namespace engine;

namespace {

// The members depend on their order: world is built first, and driver and files are references
// into it, so moving world below them would bind them to an object that does not exist yet.
class FilesTest : public ::testing::Test {
protected:
    testsupport::TestWorld world{testsupport::TestWorld::headless(enginetest::testOptions())};
    headless::Driver& driver = world.driver();
    FileUtils& files = driver.director().getFileUtils();
};

}  // namespace

// The same relative name is looked up under two sets of search paths, so the answer shows which
// folder won. The entry "data" is relative and resolves to root/data.
TEST_F(FilesTest, SearchPathsAreTriedInOrderAndRelativeOnesHangOffTheRoot) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(driver.director().getFileUtils().getWritablePath()) / "root";
    fs::create_directories(root / "data" / "text");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the lookups below read it.
    std::ofstream(root / "data" / "text" / "hello.txt") << "shadowed";
    files.setResourceRoot(root.string());
    // Both folders hold text/hello.txt and the first one listed wins. A name that the first folder
    // lacks, such as text/strings.plist, falls through to the second.
    files.setSearchPaths({"data", HB_TEST_DATA_DIR});
    EXPECT_EQ("shadowed", files.getStringFromFile("text/hello.txt"));
    EXPECT_EQ((root / "data" / "text" / "hello.txt").string(), files.fullPathForFilename("text/hello.txt"));
    EXPECT_TRUE(files.isFileExist("text/strings.plist")) << "found in the second path";
    files.setSearchPaths({HB_TEST_DATA_DIR});
    EXPECT_EQ("line one\nline two\n", files.getStringFromFile("text/hello.txt"));
    auto bytes = files.getDataFromFile("image/wide.png");
    ASSERT_TRUE(bytes);
    // 0x89 opens the PNG signature. The comparison also relies on unsigned bytes: as a signed char
    // the same byte would read as -119.
    EXPECT_EQ(0x89, (*bytes)[0]);
}

// Listing reads every search path; a path found in two counts once, the remembered lookups
// forget what they found when the search paths change.
TEST_F(FilesTest, FilesAreListedAcrossSearchPathsAndLookupsRememberedUntilThePathsChange) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(files.getWritablePath()) / "listing";
    // Six files lead to three names: image/one.png lies in both a and b, notes.txt has the wrong
    // ending, and four.png is outside the image folder.
    for (const char* file : {"a/image/one.png", "a/image/deep/two.png", "a/image/notes.txt", "b/image/one.png",
                             "b/image/three.png", "b/other/four.png"}) {
        fs::create_directories((base / file).parent_path());
        std::ofstream(base / file) << file;
    }
    files.setSearchPaths({(base / "a").string(), (base / "b").string()});
    // Vectors compare element by element, so this fixes the order too: names are relative to their
    // search path and sorted as text, with those from a and b mixed.
    const std::vector<std::string> expected = {"image/deep/two.png", "image/one.png", "image/three.png"};
    EXPECT_EQ(files.listFiles("image", ".png"), expected);
    EXPECT_TRUE(files.listFiles("missing", ".png").empty());
    {
        // From the search path b, "../a" would lead to the existing folder a. The empty result
        // therefore has to come from refusing the path, which the logged message confirms.
        headless::LogCapture log;
        EXPECT_TRUE(files.listFiles("../a", ".png").empty());
        EXPECT_TRUE(log.contains("rejected"));
    }

    EXPECT_EQ(files.rememberedFullPath("image/one.png"), (base / "a" / "image" / "one.png").string());
    // The file is deleted behind the lookup's back, so the next call can return this path only
    // from memory. A remembered path is thus no proof that the file still exists.
    fs::remove(base / "a" / "image" / "one.png");
    EXPECT_EQ(files.rememberedFullPath("image/one.png"), (base / "a" / "image" / "one.png").string())
        << "a path found once is not looked for again";
    // The list is the same as before. The call itself drops the remembered paths, whether or not
    // the folders differ, and the copy in b is found next.
    files.setSearchPaths({(base / "a").string(), (base / "b").string()});
    EXPECT_EQ(files.rememberedFullPath("image/one.png"), (base / "b" / "image" / "one.png").string());
    EXPECT_EQ(files.rememberedFullPath("image/none.png"), "");
}

// What counts is where a path ends up, not whether it contains "..". "text/../text/hello.txt" goes
// down one folder and up one, so it stays inside, while "text/../../x" goes down one and up two
// and lands outside. The drive path is expected to be refused on all platforms, not just on
// Windows.
TEST_F(FilesTest, PathsLeavingTheContentAreRejected) {
    struct Case {
        const char* path;
        bool safe;
    };
    const Case cases[] = {
        {"text/hello.txt", true},     {"text/../text/hello.txt", true}, {"./text/hello.txt", true},
        {"/etc/passwd", false},       {"../engine/data/text/hello.txt", false},
        {"text/../../x", false},      {"", false},                      {"C:/windows", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.safe, FileUtils::isSafeRelativePath(c.path)) << c.path;

    headless::LogCapture& log = world.log();

    log.clear();  // what this test logs from here on
    EXPECT_EQ("", files.getStringFromFile("../data/text/hello.txt"));
    EXPECT_EQ("", files.fullPathForFilename("/etc/hostname"));
    EXPECT_TRUE(log.hasError("rejected"));
    // A missing file yields an empty optional-like result that tests as false, and the log names
    // the file.
    EXPECT_FALSE(files.getDataFromFile("text/missing.txt"));
    EXPECT_TRUE(log.hasError("missing.txt"));
}

// Values come back as text, hence "3" for count. Absent keys are checked with count because [] on
// a standard map would insert them.
TEST_F(FilesTest, StringsFileReadsAsAKeyToTextDictionary) {
    auto strings = files.getValueMapFromFile("text/strings.plist");
    EXPECT_EQ("Hello, cat", strings["greeting"]);
    EXPECT_EQ("猫が待っています", strings["notificationNotStarted01"]);
    EXPECT_EQ("3", strings["count"]);
    EXPECT_EQ(0u, strings.count("nested")) << "only plain values";
    EXPECT_EQ(0u, strings.count("notificationNotStarted02"));
}

// A caller gets the same empty map for a broken file, a missing one and an empty dictionary; the
// log is what tells them apart.
TEST_F(FilesTest, MalformedOrMissingPlistGivesAnEmptyResultAndALoggedError) {
    headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    EXPECT_TRUE(files.getValueMapFromFile("text/broken.plist").empty());
    EXPECT_TRUE(log.hasError("broken.plist"));
    EXPECT_TRUE(files.getValueMapFromFile("text/none.plist").empty());
    // Three ways to be malformed: a key without a value, a value without a key, and an integer
    // whose text is not a number. Each makes the whole parse fail instead of dropping the bad
    // entry.
    EXPECT_FALSE(parsePlist("<plist><dict><key>a</key></dict></plist>", "inline"));
    EXPECT_FALSE(parsePlist("<plist><dict><string>a</string></dict></plist>", "inline"));
    EXPECT_FALSE(parsePlist("<plist><integer>x1</integer></plist>", "inline"));
}

TEST_F(FilesTest, PlistValuesOfEveryKind) {
    auto value = parsePlist(R"(<plist><dict>
        <key>n</key><integer>42</integer><key>r</key><real>1.5</real><key>t</key><true/>
        <key>list</key><array><string>a</string><false/></array></dict></plist>)", "inline");
    // This has to stop the test on failure, as the lines below dereference the value. They also
    // dereference find directly, which gives null for an absent key.
    ASSERT_TRUE(value);
    // Integers and reals share the one number field, so a reader of the value does not need to
    // know which tag was used.
    EXPECT_EQ(42, value->find("n")->number);
    EXPECT_EQ(1.5, value->find("r")->number);
    EXPECT_TRUE(value->getBool("t"));
    ASSERT_EQ(2u, value->find("list")->array.size());
    EXPECT_EQ("a", value->find("list")->array[0].text);
    EXPECT_EQ(nullptr, value->find("missing"));

    float x = 0, y = 0, w = 0, h = 0;
    // Spaces after commas are accepted both inside a pair and between pairs.
    EXPECT_TRUE(parsePlistRect("{{1, 2}, {30,40}}", x, y, w, h));
    EXPECT_EQ(30, w);
    EXPECT_TRUE(parsePlistPoint("{-1.5,2}", x, y));
    // Exact comparison is fine here because -1.5 has an exact binary form.
    EXPECT_EQ(-1.5f, x);
    // The shape must match exactly: a rect needs two full pairs, and a point takes two numbers,
    // neither fewer nor more.
    EXPECT_FALSE(parsePlistRect("{{1,2},{3}}", x, y, w, h));
    EXPECT_FALSE(parsePlistPoint("{1,2,3}", x, y));
}

TEST_F(FilesTest, SpriteSheetFramesLoadFromBothPackerFormats) {
    SpriteFrameCache& cache = driver.director().getSpriteFrameCache();
    headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    // One bad frame does not fail the sheet: the call still succeeds and the good frames stay
    // usable.
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet/sprites.plist"));
    EXPECT_TRUE(log.hasError("broken.png")) << "a bad frame is skipped with an error";
    ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet/packed3.plist"));
    EXPECT_TRUE(cache.addSpriteFramesWithFile("sheet/sprites.plist")) << "loading twice is harmless";

    SpriteFrame* ball = cache.getSpriteFrameByName("ball_2.png");
    ASSERT_NE(nullptr, ball);
    EXPECT_TRUE(ball->isRotated());
    EXPECT_EQ(Size(24, 8), ball->getOriginalSize());
    // The texture is that of the whole sheet, so its width of 64 is larger than the frame's 24.
    EXPECT_EQ(64, ball->getTexture().width);
    SpriteFrame* trimmed = cache.getSpriteFrameByName("trimmed.png");
    ASSERT_NE(nullptr, trimmed);
    EXPECT_EQ(Vec2(1, -2), trimmed->getOffset());
    // Trimming leaves the original size at the full 20 x 20; the offset above records how far the
    // remaining part sits from the middle.
    EXPECT_EQ(Size(20, 20), trimmed->getOriginalSize());

    // No cache is passed in, so the frame name is looked up among the sheets loaded above. Without
    // them this would return null.
    Sprite* sprite = Sprite::createWithSpriteFrameName("ball_1.png");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(Size(16, 16), sprite->getContentSize());
    EXPECT_TRUE(sprite->setSpriteFrame("ball_2.png"));
    EXPECT_EQ(Size(24, 8), sprite->getContentSize());
    // A failed change leaves the sprite as it was, which the image name below shows.
    EXPECT_FALSE(sprite->setSpriteFrame("nope.png"));
    EXPECT_EQ("ball_2.png", sprite->getImageName());
    EXPECT_EQ(nullptr, Sprite::createWithSpriteFrameName("nope.png"));
}

TEST_F(FilesTest, UnusableSheetsAndImagesFailCleanly) {
    headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    SpriteFrameCache& cache = driver.director().getSpriteFrameCache();
    // This file parses well as a plist, as another test here shows, so the refusal is about its
    // missing frames and not its syntax.
    EXPECT_FALSE(cache.addSpriteFramesWithFile("text/strings.plist"));
    EXPECT_TRUE(log.hasError("no frames"));
    EXPECT_FALSE(cache.addSpriteFramesWithFile("sheet/none.plist"));
    EXPECT_EQ(nullptr, Sprite::create("image/not_a_png.png"));
    EXPECT_EQ(nullptr, Sprite::create("image/missing.png"));
    EXPECT_TRUE(log.hasError("missing.png"));

    Sprite* sprite = Sprite::create("image/wide.png");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(Size(40, 20), sprite->getContentSize());
    EXPECT_FALSE(sprite->setTexture("image/missing.png"));
    EXPECT_EQ("image/wide.png", sprite->getImageName()) << "the old image stays";
    EXPECT_TRUE(sprite->setTexture("image/button.png"));
    // The content size follows the new picture, from 40 x 20 to 100 x 50.
    EXPECT_EQ(Size(100, 50), sprite->getContentSize());
}

namespace {

// Puts the low byte first and drops whatever lies above the given count: 37 in two bytes gives 25
// 00 in hex. The count may be at most 4, since shifting a 32-bit value by 32 is undefined.
std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
    return out;
}

// A PNG signature and the start of an IHDR chunk claiming width x height: as far as its size.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The explicit length is needed because the literal contains zero bytes; without it the string
    // would end after the 8 signature bytes. The 16 are signature, 4 bytes of chunk length and 4
    // of chunk name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t side : {width, height}) {
        // PNG stores numbers with the high byte first, the reverse of littleEndian: 40 becomes 00
        // 00 00 28 in hex.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(char((side >> shift) & 0xff));
    }
    return bytes;
}

// The outer size counts what follows it: "WEBP", the chunk name and the chunk size make 12 bytes,
// plus the data. The data starts at byte 20 of the file, which the offsets used with overwritten
// rely on.
std::string riff(const std::string& chunk, const std::string& data) {
    return "RIFF" + littleEndian(std::uint32_t(12 + data.size()), 4) + "WEBP" + chunk +
           littleEndian(std::uint32_t(data.size()), 4) + data;
}

// The first chunk of a WebP of each kind, claiming width x height.
std::string losslessHeader(std::uint32_t width, std::uint32_t height) {
    // Both sides are stored minus one in 14 bits each, width lowest, so 37 x 21 is stored as 36
    // and 20. The largest side, 16384, fills its 14 bits exactly; a larger width would spill into
    // the height.
    return riff("VP8L", "\x2f" + littleEndian((width - 1) | (height - 1) << 14 | 1u << 28, 4));
}
std::string lossyHeader(std::uint32_t width, std::uint32_t height) {
    // The sides follow three bytes of frame tag and the start code 9d 01 2a. They are stored as
    // they are, not minus one, in the low 14 bits of two bytes each. The length 6 keeps the zero
    // byte inside the literal.
    return riff("VP8 ", std::string("\x10\x02\x00\x9d\x01\x2a", 6) + littleEndian(width, 2) + littleEndian(height, 2));
}
std::string extendedHeader(std::uint32_t width, std::uint32_t height) {
    // Here the sides are stored minus one in three bytes each, after four other bytes, so they can
    // exceed the 14-bit limit of the lossless kind.
    return riff("VP8X", std::string("\x10\0\0\0", 4) + littleEndian(width - 1, 3) + littleEndian(height - 1, 3));
}

// Binary mode matters: the PNG signature contains a line feed that text mode on Windows would
// expand. An existing file is replaced, and the stream is closed before the path is returned.
std::string writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

// Replaces as many bytes as it writes, so the length and all later offsets stay put. The string is
// taken by value, leaving the caller's copy unchanged.
std::string overwritten(std::string bytes, std::size_t at, const std::string& with) {
    return bytes.replace(at, with.size(), with);
}

}  // namespace

TEST_F(FilesTest, PictureHeadersTellTheirSizeAndDamagedOnesNothing) {
    const std::filesystem::path folder = driver.director().getFileUtils().getWritablePath();
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;  // 0: no size
    };
    // The damaged cases change one place in a good header: byte 8 is the "WEBP" mark, 12 the chunk
    // name in both formats, 20 the first data byte and 23 the start code. At byte 24 the lossless
    // 37 x 21 header holds 0x10; 0x30 sets one of the version bits above it. In the scaled case
    // 0x4000 and 0x8000 lie above the 14 size bits and must be masked off.
    const Case cases[] = {
        {"PNG", pngHeader(40, 20), 40, 20},
        {"WebP lossless", losslessHeader(37, 21), 37, 21},
        {"WebP lossless, largest", losslessHeader(16384, 16384), 16384, 16384},
        {"WebP lossy", lossyHeader(37, 21), 37, 21},
        {"WebP lossy, scaled (upper bits)", lossyHeader(37 | 0x4000, 21 | 0x8000), 37, 21},
        {"WebP extended", extendedHeader(37, 21), 37, 21},
        {"WebP extended, beyond lossless's sides", extendedHeader(30000, 30000), 30000, 30000},
        {"PNG without IHDR", overwritten(pngHeader(40, 20), 12, "IHDX"), 0, 0},
        {"PNG of a zero side", pngHeader(0, 20), 0, 0},
        {"RIFF of a sound", overwritten(losslessHeader(37, 21), 8, "WAVE"), 0, 0},
        {"WebP of an unknown chunk", overwritten(losslessHeader(37, 21), 12, "VP8Z"), 0, 0},
        {"WebP lossless without its signature", overwritten(losslessHeader(37, 21), 20, "\x2e"), 0, 0},
        {"WebP lossless of another version", overwritten(losslessHeader(37, 21), 24, "\x30"), 0, 0},
        {"WebP lossy, not a key frame", overwritten(lossyHeader(37, 21), 20, "\x11"), 0, 0},
        {"WebP lossy without its start code", overwritten(lossyHeader(37, 21), 23, std::string(1, '\0')), 0, 0},
        {"WebP lossy of a zero side", lossyHeader(0, 21), 0, 0},
    };
    for (const Case& c : cases) {
        // WebP samples are written under a .png name as well, so the kind has to be told from the
        // bytes and not from the extension.
        const std::optional<PictureSize> size = readPictureSize(writeFile(folder / "claim.png", c.bytes));
        EXPECT_EQ(c.width, size ? size->width : 0) << c.what;
        // Checking the height too makes a zero side count as no size at all: for the 0 x 20 PNG,
        // returning 0 x 20 would fail here.
        EXPECT_EQ(c.height, size ? size->height : 0) << c.what;
        if (c.width == 0) continue;
        // Cut before its size ends, a good header tells nothing.
        for (std::size_t length = 0; length < c.bytes.size(); ++length) {
            // Each good sample ends with the last byte its size needs, so any shorter length loses
            // part of it. The PNG has 24 bytes and is tried at 0 to 23.
            EXPECT_FALSE(readPictureSize(writeFile(folder / "cut.png", c.bytes.substr(0, length))))
                << c.what << " cut to " << length << " bytes";
        }
    }
    // Files made by an encoder, not by this test's idea of the layouts.
    for (const char* name : {"lossless.webp", "lossy.webp", "extended.webp"}) {
        const std::optional<PictureSize> size = readPictureSize(std::string(HB_TEST_DATA_DIR "/image/") + name);
        ASSERT_TRUE(size) << name;
        // Unequal sides catch a swapped width and height, and exact values catch a forgotten minus
        // one.
        EXPECT_EQ(37, size->width) << name;
        EXPECT_EQ(21, size->height) << name;
    }
    EXPECT_FALSE(readPictureSize(HB_TEST_DATA_DIR "/image/not_a_png.png"));
    EXPECT_FALSE(readPictureSize((folder / "missing.png").string()));
}

TEST_F(FilesTest, PicturesBeyondTheLargestSideAreRefusedFromTheirHeader) {
    const std::filesystem::path folder = driver.director().getFileUtils().getWritablePath();
    struct Case {
        std::string bytes;
        bool allowed;
    };
    // The limit is 4096 inclusive and applies to each side, not to the area: 4097 x 16 is refused
    // although it has far fewer pixels than 4096 x 4096.
    const Case cases[] = {{pngHeader(4096, 4096), true},        {pngHeader(1, 4096), true},
                          {pngHeader(4097, 16), false},         {pngHeader(16, 4097), false},
                          {pngHeader(30000, 30000), false},     {losslessHeader(4096, 4096), true},
                          {losslessHeader(4097, 16), false},    {lossyHeader(16, 4097), false},
                          {extendedHeader(4096, 1), true},      {extendedHeader(30000, 30000), false}};
    for (const Case& c : cases) {
        const std::string path = writeFile(folder / "claim.png", c.bytes);
        const std::optional<PictureSize> size = readPictureSize(path);
        // Each header must be readable first, so that an allowed picture is allowed for its size
        // and not because its header told nothing.
        ASSERT_TRUE(size);
        EXPECT_EQ(c.allowed, oversizedPicture(path).empty()) << size->width << "x" << size->height;
    }
    EXPECT_EQ(oversizedPicture(HB_TEST_DATA_DIR "/image/not_a_png.png"), "") << "other files: their decoder judges";

    for (const std::string& huge : {pngHeader(30000, 30000), extendedHeader(30000, 30000)}) {
        // Cleared in each round, or the second picture could pass on the message logged for the
        // first.
        world.log().clear();
        writeFile(folder / "huge.png", huge);
        files.setSearchPaths({folder.string(), HB_TEST_DATA_DIR});
        EXPECT_EQ(nullptr, Sprite::create("huge.png"));
        // These files end with their header and hold no pixels, so decoding would fail anyway. The
        // size in the message shows that they were turned down for what the header claims.
        EXPECT_TRUE(world.log().hasError("claims 30000x30000")) << world.log().all();
    }
}

// Builds its own world instead of using the fixture, because the resource root and search paths
// have to be set before the driver is created.
TEST(DriverFilesTest, RelativeSearchPathsHangOffTheDriversResourceRoot) {
    headless::DriverOptions options = enginetest::testOptions();
    // The parent of tests/engine/data is tests/engine, and "data" below it leads back to the
    // suite's folder. This needs a path without a trailing slash, for which parent_path would drop
    // only the slash.
    options.resourceRoot = std::filesystem::path(HB_TEST_DATA_DIR).parent_path().string();
    options.searchPaths = {"data"};  // the suite's folder is tests/engine/data
    testsupport::TestWorld world(testsupport::TestWorld::headless(options));
    headless::Driver& driver = world.driver();
    EXPECT_TRUE(driver.director().getFileUtils().isFileExist("text/hello.txt"));
}

// Paths are UTF-8 text inside the game: a non-ASCII name reaches the file system as the same
// name, and what the file system lists comes back as the same text (on Windows through UTF-16).
TEST(NativePathsTest, NonAsciiNamesKeepTheirTextBothWays) {
    namespace fs = std::filesystem;
    engine::TemporaryFolder dir{"hb-paths"};
    // The name mixes a two-byte and a three-byte UTF-8 character, written as escapes so that the
    // source encoding plays no part. The escape before "rgen" ends there because r is not a hex
    // digit.
    const std::string folder = dir.file("J\xc3\xbcrgen \xe7\x8c\xab");
    ASSERT_TRUE(fs::create_directory(engine::pathFromUtf8(folder)));
    const std::string file = folder + "/store.sqlite";
    std::FILE* written = engine::openFile(file, "wb");
    ASSERT_NE(written, nullptr);
    std::fputs("x", written);
    std::fclose(written);

    std::vector<std::string> listed;
    for (const auto& entry : fs::directory_iterator(dir.path())) listed.push_back(engine::utf8FromPath(entry.path()));
    // The listing does not descend, so the folder is its one entry and the file inside it does not
    // appear.
    EXPECT_EQ(listed, std::vector<std::string>{folder});
    EXPECT_TRUE(fs::is_regular_file(engine::pathFromUtf8(file)));
    // Opening a missing file for reading gives null instead of throwing.
    EXPECT_EQ(engine::openFile(folder + "/missing", "rb"), nullptr);
    EXPECT_EQ(engine::utf8FromPath(engine::pathFromUtf8(file)), file);
}

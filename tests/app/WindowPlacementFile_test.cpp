// The window's remembered place: read back as written, and a damaged file is no place at all.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/files/TemporaryFolder.h"
#include "programs/desktop/WindowPlacementFile.h"

namespace {

using engine::WindowPlacement;

TEST(WindowPlacementFileTest, ReadsWhatItWroteAndRefusesDamage) {
    const WindowPlacement place{-20, 35, 559, 994, true};
    EXPECT_EQ(app::parseWindowPlacement(app::formatWindowPlacement(place)), place);

    const struct {
        const char* text;
        std::optional<WindowPlacement> expected;
    } cases[] = {
        {"x 1\ny 2\nwidth 3\nheight 4\n", WindowPlacement{1, 2, 3, 4, false}},
        // Any order; keys of a later version are skipped.
        {"height 4\nwidth 3\ny 2\nx 1\nfullscreen 1\nscale 2\n", WindowPlacement{1, 2, 3, 4, true}},
        {"", std::nullopt},
        {"x 1\ny 2\nwidth 3\n", std::nullopt},                       // no height
        {"x 1\ny 2\nwidth 0\nheight 4\n", std::nullopt},             // an empty window
        {"x 1\ny 2\nwidth 3\nheight 4x\n", std::nullopt},            // not a number
        {"x 1\ny 2\nwidth 3\nheight 99999999\n", std::nullopt},      // beyond any screen
        {"x 1\ny 2\nwidth 3\nheight\n", std::nullopt},               // cut short
        {"\x01\xff garbage", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(app::parseWindowPlacement(c.text), c.expected) << c.text;
}

TEST(WindowPlacementFileTest, WritesItsFolderAndReadsBack) {
    engine::TemporaryFolder folder("hb_window");
    const std::string path = app::windowPlacementPath(folder.path().string() + "/config/hairball");
    EXPECT_FALSE(app::readWindowPlacement(path)) << "the first run has no place";
    const WindowPlacement place{100, 50, 400, 700, false};
    ASSERT_TRUE(app::writeWindowPlacement(path, place));
    EXPECT_EQ(app::readWindowPlacement(path), place);
    std::ofstream(path) << "width banana\n";
    EXPECT_FALSE(app::readWindowPlacement(path));
}

}  // namespace

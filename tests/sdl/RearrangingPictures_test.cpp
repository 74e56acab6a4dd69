// The rearranging screen's option list draws each option's icon over its frame, both centred on
// the item: the star that marks the chosen option's frame must lie where no icon covers it, or
// the chosen option would not show as chosen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/SdlTestSupport.h"

namespace {

const std::string kContent = std::string(HB_DEFAULT_DATA_DIR) + "/";

bool isStar(const sdltest::Rgba& c) {
    // The star's yellow (#ffd35a); the frame's orange ring has far less green.
    return c.a > 200 && c.r > 230 && c.g > 185 && c.g < 235 && c.b < 150;
}

std::vector<std::string> optionIcons() {
    std::vector<std::string> icons = {"image_ext/ui/rearranging/inbox.png",
                                      "image_ext/ui/rearranging/goods_question_b.png"};
    for (const char* folder : {"image_ext/ui/icon_room", "image_ext/ui/icon_window", "image_ext/ui/icon_goods"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kContent + folder)) {
            if (entry.path().extension() == ".png") icons.push_back(folder + ("/" + entry.path().filename().string()));
        }
    }
    return icons;
}

TEST(RearrangingPicturesTest, TheChosenFramesStarLiesClearOfEveryOptionIcon) {
    const sdltest::Image frame = sdltest::readPng(kContent + "image_ext/ui/rearranging/goods_frame_on.png");
    ASSERT_GT(frame.width, 0);
    std::vector<std::pair<int, int>> star;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (isStar(frame.at(x, y))) star.emplace_back(x, y);
        }
    }
    ASSERT_GT(star.size(), 50u) << "the chosen frame has its star";
    const std::vector<std::string> icons = optionIcons();
    ASSERT_GT(icons.size(), 20u);
    for (const std::string& path : icons) {
        const sdltest::Image icon = sdltest::readPng(kContent + path);
        ASSERT_GT(icon.width, 0) << path;
        // Both centred on the item; a mirrored goods is drawn flipped, so both ways count.
        const int dx = (frame.width - icon.width) / 2;
        const int dy = (frame.height - icon.height) / 2;
        int covered = 0;
        for (const auto& [x, y] : star) {
            const int ix = x - dx, iy = y - dy;
            if (ix < 0 || iy < 0 || ix >= icon.width || iy >= icon.height) continue;
            if (icon.at(ix, iy).a > 40 || icon.at(icon.width - 1 - ix, iy).a > 40) ++covered;
        }
        EXPECT_EQ(covered, 0) << path << " covers " << covered << " of the star's " << star.size() << " points";
    }
}

}  // namespace

// The pictures read ahead at start: the player's language's and the shared ones, the room's
// first, never another language's.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/PicturesAhead.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"

namespace {

TEST(PicturesAhead, ThePlayersLanguageAndSharedPicturesComeTheRoomsFirst) {
    engine::TemporaryFolder content("hb-pictures");
    const std::vector<std::string> files = {
        "image/ui/cat/zh-Hans/button.png", "image/ui/cat/en/button.png", "image/ui/cat/ja/button.png",
        "image/ui/common/close.png",       "image/ui/game_menu/menu.png", "image_ext/bg/room/room01.png",
        "image_ext/cat/cat01/body.png",     "image_ext/ui/logo/zh-Hans/title.png",
        "image_ext/ui/logo/en/title.png",   "Zevres/ZevShowBG.png",       "image/ui/main/notes.txt",
    };
    for (const std::string& file : files) {
        std::filesystem::create_directories(std::filesystem::path(content.file(file)).parent_path());
        std::ofstream(content.file(file)) << "x";
    }
    engine::FileUtils utils;
    utils.setSearchPaths({content.path().string()});

    const std::vector<std::string> expected = {
        "image_ext/bg/room/room01.png",  // the room's folders, in the room's order
        "image/ui/common/close.png",
        "image_ext/cat/cat01/body.png",
        "image/ui/cat/zh-Hans/button.png",  // then the rest, as listed
        "image/ui/game_menu/menu.png",
        "image_ext/ui/logo/zh-Hans/title.png",
        "Zevres/ZevShowBG.png",
    };
    EXPECT_EQ(app::picturesToReadAhead(utils, "zh-Hans"), expected);

    // Two-letter folders that are no language's ("ui", "bg") stay in for English too.
    const auto english = app::picturesToReadAhead(utils, "en");
    EXPECT_EQ(english.size(), expected.size());
    EXPECT_NE(std::find(english.begin(), english.end(), "image/ui/cat/en/button.png"), english.end());
    EXPECT_EQ(std::find(english.begin(), english.end(), "image/ui/cat/zh-Hans/button.png"), english.end());
}

}  // namespace

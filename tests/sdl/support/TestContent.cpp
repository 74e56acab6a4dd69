/*
 * Fills the temporary folder in order: layouts, font, then the drawn pictures. The first step that
 * fails ends the work with ok_ still false, so ok() is true only when the whole folder is in
 * place.
 */
#include "support/TestContent.h"

#include <filesystem>

namespace sdltest {

namespace {

namespace fs = std::filesystem;

// An orange cat-ish block with a dark stripe on its left, so turns and flips show.
Rgba catPicture(int x, int y) {
    if (x < 16) return {60, 30, 10, 255};
    if (y < 8) return {255, 230, 200, 255};
    return {240, 140, 40, 255};
}

Rgba buttonPicture(int x, int y) {
    // 196 and 76 are the 200 by 80 size given to writePng less the 4-pixel border, so these
    // numbers change together.
    const bool border = x < 4 || y < 4 || x >= 196 || y >= 76;
    return border ? Rgba{20, 90, 40, 255} : Rgba{60, 170, 90, 255};
}

}  // namespace

TestContent::TestContent() {
    std::error_code error;
    const fs::path root = dir_.path();
    fs::copy(fs::path(HB_TEST_DATA_DIR) / "cs", root / "cs", fs::copy_options::recursive, error);
    if (error) return;
    fs::create_directories(root / "image", error);
    fs::create_directories(root / "font/mplus", error);
    if (error) return;
    fs::copy_file(systemFont(), root / "font/mplus/mplus-1m-regular.ttf", error);
    if (error) return;
    ok_ = writePng((root / "image/cat.png").string(), 96, 64, catPicture) &&
          writePng((root / "image/button.png").string(), 200, 80, buttonPicture);
}

}  // namespace sdltest

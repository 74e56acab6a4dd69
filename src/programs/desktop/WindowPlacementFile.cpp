/*
 * Turns a window's rectangle and fullscreen flag into lines of text and back, and keeps that text
 * in a file. Reading takes in the whole file and hands it to the parser, which gives a complete
 * place or nothing; writing formats the place and swaps the new file in by a rename. The parser
 * and the formatter must agree on the key names.
 */
#include "programs/desktop/WindowPlacementFile.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// Window points on any screen there is; beyond this a value is damage, not a place.
constexpr int kLargestCoordinate = 1 << 16;

// The whole text has to be one number: "12px" stops from_chars before the end and is refused. The
// limits are exclusive, so -65535 to 65535 pass.
bool parseInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty() && value > -kLargestCoordinate &&
           value < kLargestCoordinate;
}

}  // namespace

std::string windowPlacementPath(const std::string& configFolder) { return configFolder + "/window.txt"; }

std::optional<engine::WindowPlacement> parseWindowPlacement(std::string_view text) {
    engine::WindowPlacement place;
    int seen = 0;
    std::istringstream lines{std::string(text)};
    std::string key, value;
    while (lines >> key >> value) {
        int number = 0;
        // Checked before the key is looked at, so an unknown key needs a whole number too.
        if (!parseInt(value, number)) return std::nullopt;
        if (key == "x") place.x = number;
        else if (key == "y") place.y = number;
        else if (key == "width") place.width = number;
        else if (key == "height") place.height = number;
        else if (key == "fullscreen") place.fullscreen = number != 0;
        else continue;  // a later version's setting
        ++seen;
    }
    // A negative x or y is kept, since a screen may lie left of or above the main one, but a size
    // must be positive. Four known lines are enough, so a text without fullscreen still gives a
    // place.
    if (!lines.eof() || seen < 4 || place.width <= 0 || place.height <= 0) return std::nullopt;
    return place;
}

std::string formatWindowPlacement(const engine::WindowPlacement& place) {
    return engine::formatString("x %d\ny %d\nwidth %d\nheight %d\nfullscreen %d\n", place.x, place.y, place.width,
                                place.height, place.fullscreen ? 1 : 0);
}

std::optional<engine::WindowPlacement> readWindowPlacement(const std::string& path) {
    std::ifstream file(engine::pathFromUtf8(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser refuses as damaged.
    text << file.rdbuf();
    auto place = parseWindowPlacement(text.str());
    if (!place) engine::logError("the window's place in %s is damaged; the window opens in the middle", path.c_str());
    return place;
}

bool writeWindowPlacement(const std::string& path, const engine::WindowPlacement& place) {
    std::error_code error;
    // A failure here is not checked, because opening the file below then fails and is logged.
    fs::create_directories(engine::pathFromUtf8(path).parent_path(), error);
    // Written beside and renamed over, so a run stopped halfway leaves the old place whole.
    const std::string partial = path + ".new";
    {
        std::ofstream file(engine::pathFromUtf8(partial), std::ios::binary | std::ios::trunc);
        file << formatWindowPlacement(place);
        // Also catches a failed open, since the stream stays in its failed state. The block closes
        // the file before it is renamed.
        if (!file.flush()) {
            engine::logError("cannot write the window's place to %s", partial.c_str());
            return false;
        }
    }
    fs::rename(engine::pathFromUtf8(partial), engine::pathFromUtf8(path), error);
    if (error) {
        engine::logError("cannot write the window's place to %s: %s", path.c_str(), error.message().c_str());
        // Reuses error, so the rename's message has to be logged first.
        fs::remove(engine::pathFromUtf8(partial), error);
        return false;
    }
    return true;
}

}  // namespace app

#pragma once
// The pictures read ahead at start: every picture of the content the player's language can
// show, the room's first, so that the logo's second reads the room and idle frames after it
// read every screen's pictures before the screen can be opened. Other languages' folders
// (folders named like a language tag beside the player's language's folder) are left out.

#include <string>
#include <vector>

namespace engine {
class FileUtils;
}

namespace app {

// Content paths, in the order they should be read.
std::vector<std::string> picturesToReadAhead(const engine::FileUtils& files, const std::string& language);

// Hands the running director's backend the resolved paths of picturesToReadAhead().
void readPicturesAhead(const std::string& language);

}  // namespace app

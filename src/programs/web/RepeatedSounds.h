#pragma once
// Sounds the page's content carries once although the game plays them repeated: a tune of
// identical bars is sent as one bar (tools/web/page_content.py lists each such file with its
// count), and is written out whole again in the page's memory before the game starts, so the
// game reads the same file as on the desktop.

#include <string>

namespace app::web {

inline constexpr const char* kRepeatsListing = "page_repeats.txt";

// Rewrites every listed sound below dataDir with its samples repeated. A listing or a sound that
// cannot be read is logged and left as it is.
void expandRepeatedSounds(const std::string& dataDir);

}  // namespace app::web

#pragma once
// The content folder as the page receives it, made whole again before the game starts, so the
// game reads the same files as on the desktop (tools/web/page_content.py makes the page's form):
// - a file identical to another is sent once; page_copies.txt lists "COPY ORIGINAL" pairs;
// - a sound made of one stretch repeated (a tune of identical bars) is sent as that stretch;
//   page_repeats.txt lists "SOUND COUNT". A stretch sent as Ogg Vorbis is a wave again by now
//   (page_sounds.js decodes it before main).
// Paths are relative to the content folder.

#include <string>

namespace app::web {

inline constexpr const char* kCopiesListing = "page_copies.txt";
inline constexpr const char* kRepeatsListing = "page_repeats.txt";

// Writes every listed copy and repeated sound below dataDir. A line, a file or a sound that
// cannot be read is logged and left as it is.
void unpackPageContent(const std::string& dataDir);

}  // namespace app::web

#pragma once
// The built-in demonstration: a scripted session that walks through what the program shows
// and leaves a screenshot of each step in a folder.

#include <string>

namespace app {

// A short session of the game: the logo, the room, its first dream (timed by the record's
// dream appear time; left out when that is more than a few minutes away), taps on the cat,
// strokes over the floor, three hours away and back. Screenshots go to `folder` as 01.png,
// 02.png, ...
std::string gameDemoScript(const std::string& folder, double dreamAppearTime);

// The layout gallery's pages (--gallery); pageCount is how many pages it has to show.
std::string demoScript(const std::string& folder, int pageCount);

}  // namespace app

#pragma once
// The built-in demonstration: a scripted session that walks through what the program shows
// and leaves a screenshot of each step in a folder.

#include <string>

namespace app {

// The script text; screenshots go to `folder` as 01.png, 02.png, ... pageCount is how many
// pages the first scene has to show.
std::string demoScript(const std::string& folder, int pageCount);

}  // namespace app

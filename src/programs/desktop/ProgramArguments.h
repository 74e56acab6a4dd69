#pragma once
// The words a program was started with, as UTF-8 like every other text of the game. On Windows
// main's argv is in the ANSI code page, which cannot hold every file name: the words are read
// again from the wide command line there, and the console is told that output is UTF-8.

#include <string>
#include <vector>

namespace app {

// The words after the program's name.
std::vector<std::string> programArguments(int argc, char** argv);

}  // namespace app

#pragma once
// Paths at the boundary with the operating system.
//
// Inside the game every path is UTF-8 text. POSIX takes those bytes as they are; Windows names
// files in UTF-16, and there a std::filesystem::path or fopen given a plain narrow string reads
// it in the ANSI code page, so a folder like C:\Users\Jürgen would be another folder. Every path
// handed to the file system goes through these; the Windows conversions live only here.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string utf8FromPath(const std::filesystem::path& path);

// fopen with a UTF-8 file name.
std::FILE* openFile(const std::string& utf8Path, const char* mode);

// The value of an environment variable as UTF-8; empty when it is not set.
std::string environmentText(const char* name);

// The running program's own file; empty when the system does not tell.
std::filesystem::path runningProgramFile();

}  // namespace engine

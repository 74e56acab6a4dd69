/*
 * Returns the words after the program's name, split anew from the wide command line on Windows and
 * taken from argv unchanged elsewhere.
 */
#include "programs/desktop/ProgramArguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "engine/files/NativePaths.h"
#endif

namespace app {

#ifdef _WIN32

std::vector<std::string> programArguments(int argc, char** argv) {
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) args.push_back(engine::utf8FromPath(std::wstring(words[i])));
    // CommandLineToArgvW puts the pointers and strings in one block, so one LocalFree releases
    // everything.
    LocalFree(words);
    return args;
}

#else

std::vector<std::string> programArguments(int argc, char** argv) { return std::vector<std::string>(argv + 1, argv + argc); }

#endif

}  // namespace app

/*
 * Converts between UTF-8 text and native paths, and on top of that opens files, reads environment
 * variables and finds the executable. The preprocessor picks one of two sets of the same three
 * functions: one widens its arguments for the wide-character Windows calls, the other hands the
 * bytes straight to the C library.
 */
#include "engine/files/NativePaths.h"

#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace engine {

namespace fs = std::filesystem;

fs::path pathFromUtf8(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string utf8FromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

#ifdef _WIN32

std::FILE* openFile(const std::string& utf8Path, const char* mode) {
    // Widens character by character, which is enough for ASCII modes such as "rb".
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(pathFromUtf8(utf8Path).c_str(), wideMode.c_str());
}

std::string environmentText(const char* name) {
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wideName.c_str());
    return value ? utf8FromPath(fs::path(value)) : std::string();
}

fs::path runningProgramFile() {
    // The name may be longer than MAX_PATH: grow until it fits.
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        // A length equal to the buffer size means the name was cut off, so only a shorter one is
        // accepted: a 300-character name fails at 260 and fits at 520.
        if (length < name.size()) return fs::path(std::wstring(name.data(), length));
        name.resize(name.size() * 2);
    }
}

#else

std::FILE* openFile(const std::string& utf8Path, const char* mode) { return std::fopen(utf8Path.c_str(), mode); }

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path runningProgramFile() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : program;
}

#endif

}  // namespace engine

/*
 * Turns the command line into a ProgramOptions value and works out the defaults it starts from.
 * currentEnvironment reads the process's variables, languages and content folder into a plain
 * struct; the default path functions and parseProgramOptions then work from that struct alone.
 * Parsing fills in the defaults first and lets each word overwrite them, so a repeated option's
 * last value wins. The first word that cannot be understood stops the parsing and leaves its
 * message in the result's error, and the options are then only partly filled.
 */
#include "programs/desktop/ProgramOptions.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/files/NativePaths.h"
#ifdef _WIN32
#include <windows.h>

#include <cwchar>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace app {

namespace {

namespace fs = std::filesystem;

constexpr int kLargestFrame = 16384;

// Accepts exactly two whole numbers around the first 'x', such as "720x1280". "720x", "720x1280px"
// and "720x0" are refused, though width and height may already have been written by then, so
// callers must go by the return value.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    auto [widthEnd, widthError] = std::from_chars(begin, begin + x, width);
    auto [heightEnd, heightError] = std::from_chars(begin + x + 1, end, height);
    // Comparing the stop positions rejects trailing characters, which from_chars itself would
    // leave unread. It does accept a minus sign for int, hence the tests against zero.
    return widthError == std::errc() && heightError == std::errc() && widthEnd == begin + x && heightEnd == end &&
           width > 0 && height > 0 && width <= kLargestFrame && height <= kLargestFrame;
}

// The XDG folder when it is an absolute path, else the home's fallback under it; ends with '/'.
std::string xdgFolder(const std::string& xdg, const std::string& home, const char* fallbackUnderHome) {
    std::string folder;
    if (!xdg.empty() && xdg.front() == '/') {
        folder = xdg;
    } else {
        // With home "/home/a" and "/.config" this gives "/home/a/.config/" in the end. Without a
        // home the folder falls under the current directory, "./.config/".
        folder = (home.empty() ? std::string(".") : home) + fallbackUnderHome;
    }
    if (folder.back() != '/') folder += '/';
    return folder;
}

// A Windows folder, ending with a separator.
std::string windowsFolder(std::string folder) {
    // The folder must not be empty, since back() needs a character; both callers check appData
    // first.
    if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
}

#ifdef _WIN32
// The user's display languages as tags ("ja-JP", "en-US"), most preferred first.
std::vector<std::string> windowsDisplayLanguages() {
    ULONG count = 0;
    ULONG length = 0;
    // The first call, without a buffer, asks for the length in characters; the second fills a
    // buffer of that length.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0) return {};
    std::wstring names(length, L'\0');
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
    std::vector<std::string> languages;
    // The names lie one after another, each closed by a null, and an empty name ends the list. The
    // step is the name's length plus one for its null.
    for (const wchar_t* name = names.c_str(); *name != L'\0'; name += std::wcslen(name) + 1) {
        languages.push_back(engine::utf8FromPath(fs::path(name)));
    }
    return languages;
}
#else
std::string passwordDatabaseHome() {
    // getpwuid returns null for a user without an entry, and its strings may be overwritten by a
    // later call, so the path is copied out at once.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}
#endif

// A whole number of the type, nothing else.
template <typename Number>
bool parseWhole(const std::string& text, Number& number) {
    // from_chars skips no spaces, takes no plus sign and reports overflow, so for a 32-bit
    // unsigned type "12x", " 12", "-1" and "4294967296" all fail.
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

std::string installedContentFolder() {
#ifdef HB_CONTENT_FROM_PROGRAM
    const fs::path program = engine::runningProgramFile();
    if (program.empty()) return {};
    // The build's constant is a path relative to the folder of the running program;
    // lexically_normal folds any ".." in it.
    const fs::path folder = (program.parent_path() / HB_CONTENT_FROM_PROGRAM).lexically_normal();
    std::error_code error;
    // An empty string for a folder that does not exist lets currentEnvironment go on to the
    // build's content.
    return fs::is_directory(folder, error) ? engine::utf8FromPath(folder) : std::string();
#else
    return {};
#endif
}

ProgramEnvironment currentEnvironment() {
    ProgramEnvironment env;
#ifdef _WIN32
    env.appData = engine::environmentText("APPDATA");
    if (env.appData.empty()) env.appData = engine::environmentText("USERPROFILE") + "\\AppData\\Roaming";
#else
    env.xdgDataHome = engine::environmentText("XDG_DATA_HOME");
    env.home = engine::environmentText("HOME");
    // The password database is asked only when HOME is unset or empty.
    if (env.home.empty()) env.home = passwordDatabaseHome();
    env.xdgConfigHome = engine::environmentText("XDG_CONFIG_HOME");
#endif
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = engine::environmentText(name);
        if (!locale.empty()) {
            // The first variable that is set wins and gives a single entry, its text unchanged; a
            // value in LANG does not add to one in LC_ALL.
            env.systemLanguages = {locale};
            break;
        }
    }
#ifdef _WIN32
    if (env.systemLanguages.empty()) env.systemLanguages = windowsDisplayLanguages();
#endif
    env.defaultDataDir = installedContentFolder();
#ifdef HB_DEFAULT_DATA_DIR
    if (env.defaultDataDir.empty()) env.defaultDataDir = HB_DEFAULT_DATA_DIR;
#else
    if (env.defaultDataDir.empty()) env.defaultDataDir = "data";
#endif
    return env;
}

const char* programVersion() {
#ifdef HB_VERSION
    return HB_VERSION;
#else
    return "unknown";
#endif
}

std::string defaultStorePath(const ProgramEnvironment& env) {
    // The choice hangs on appData and not on the platform, so a hand-made environment can exercise
    // either branch on any system.
    if (!env.appData.empty()) return windowsFolder(env.appData) + "hairball\\store.sqlite";
    return xdgFolder(env.xdgDataHome, env.home, "/.local/share") + "hairball/store.sqlite";
}

std::string defaultConfigFolder(const ProgramEnvironment& env) {
    if (!env.appData.empty()) return windowsFolder(env.appData) + "hairball";
    return xdgFolder(env.xdgConfigHome, env.home, "/.config") + "hairball";
}

const char* programUsage() {
    return "usage: hairball [options]\n"
           "  --store PATH   the persistent store (default: $XDG_DATA_HOME/hairball/store.sqlite,\n"
           "                 on Windows %APPDATA%\\hairball\\store.sqlite;\n"
           "                 a fresh one for --script and --demo)\n"
           "  --data DIR     the content folder (default: share/hairball beside the installed\n"
           "                 program's bin/, else the build's data)\n"
           "  --headless     draw offscreen, no window and no sound device (needed to play\n"
           "                 without a display; scripts and the demo go headless on their own)\n"
           "  --size WxH     window or frame size in pixels (default: 720x1280 fitted to the screen)\n"
           "  --seed N       seed of the random numbers\n"
           "  --clock EPOCH  the second a scripted session's virtual clock starts at (default: now)\n"
           "  --log FILE     also write the log to FILE\n"
           "  --frame-times FILE  write every frame's update, draw and present times to FILE (CSV)\n"
           "                 and print the frame and memory figures at exit\n"
           "  --script FILE  play a scripted session in virtual time, then exit\n"
           "  --demo         play the built-in demonstration and write its screenshots\n"
           "  --keep         keep the fresh store of --script or --demo (removed at exit otherwise)\n"
           "  --gallery      the gallery of the content's layouts instead of the game\n"
           "  --languages TAGS  the system's languages, most preferred first, separated by commas\n"
           "                 (default: $LC_ALL, $LC_MESSAGES or $LANG, on Windows else the display\n"
           "                 languages); the first start follows them\n"
           "  --version      print the version and exit\n"
           "  --help         print this and exit\n";
}

ProgramOptionsResult parseProgramOptions(const std::vector<std::string>& args, const ProgramEnvironment& env) {
    ProgramOptionsResult result;
    ProgramOptions& o = result.options;
    o.storePath = defaultStorePath(env);
    o.configFolder = defaultConfigFolder(env);
    o.dataDir = env.defaultDataDir;
    o.languages = env.systemLanguages;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        // Takes the word after the option as its value. A missing or empty word, or one starting
        // with "--", is an error, so "--log --demo" does not write a log named "--demo"; a single
        // dash is accepted.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
                result.error = word + " needs a value";
                return false;
            }
            // Advancing i here keeps the loop from reading the value as an option of its own.
            out = args[++i];
            return true;
        };
        std::string text;
        if (word == "--headless") {
            o.headless = true;
        } else if (word == "--demo") {
            o.demo = true;
        } else if (word == "--keep") {
            o.keepStore = true;
        } else if (word == "--help" || word == "-h") {
            o.help = true;
        } else if (word == "--version") {
            o.version = true;
        } else if (word == "--store") {
            if (!value(o.storePath)) return result;
            o.storeGiven = true;
        } else if (word == "--data") {
            if (!value(o.dataDir)) return result;
        } else if (word == "--log") {
            if (!value(o.logFile)) return result;
        } else if (word == "--frame-times") {
            if (!value(o.frameTimesFile)) return result;
        } else if (word == "--script") {
            if (!value(o.scriptFile)) return result;
        } else if (word == "--size") {
            if (!value(text)) return result;
            if (!parseSize(text, o.width, o.height)) {
                result.error = "--size wants WIDTHxHEIGHT in pixels (1 to 16384 each), got \"" + text + "\"";
                return result;
            }
        } else if (word == "--seed") {
            if (!value(text)) return result;
            // Parsed into a local first, so the optional stays unset unless the whole text was
            // valid.
            std::uint32_t seed = 0;
            if (!parseWhole(text, seed)) {
                result.error = "--seed wants a whole number from 0 to 4294967295, got \"" + text + "\"";
                return result;
            }
            o.seed = seed;
        } else if (word == "--clock") {
            if (!value(text)) return result;
            std::int64_t clock = 0;
            if (!parseWhole(text, clock) || clock < 0) {
                result.error = "--clock wants seconds since the epoch (0 or more), got \"" + text + "\"";
                return result;
            }
            o.clock = clock;
        } else if (word == "--languages") {
            if (!value(text)) return result;
            // The given tags replace the environment's languages instead of adding to them.
            o.languages.clear();
            for (std::size_t start = 0; start <= text.size();) {
                // The last tag has no comma after it, so npos is capped at the text's end.
                // "ja,,en" yields "ja" from 0 to 2, skips the empty piece at 3, takes "en" from 4
                // to 6, and start = 7 ends the loop.
                const std::size_t comma = std::min(text.find(',', start), text.size());
                if (comma > start) o.languages.push_back(text.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (word == "--gallery") {
            o.gallery = true;
        } else {
            result.error = "unknown option \"" + word + "\"";
            return result;
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (o.demo && !o.scriptFile.empty()) result.error = "--demo and --script cannot be used together";
    return result;
}

}  // namespace app

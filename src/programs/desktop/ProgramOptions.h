#pragma once
// The command line of the `hairball` program.
//
//   hairball [--store PATH] [--data DIR] [--headless] [--size WxH] [--seed N] [--clock EPOCH]
//            [--log FILE] [--frame-times FILE] [--script FILE | --demo] [--keep] [--gallery]
//            [--languages TAGS]
//   hairball --help | --version
//
// Parsing is a pure function of the words and the environment, so tests can drive it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ProgramOptions {
    std::string storePath;  // the persistent key-value store file
    std::string configFolder;  // where the window's place is remembered
    bool storeGiven = false;  // --store was on the command line
    std::string dataDir;    // the content folder
    bool headless = false;
    int width = 0, height = 0;  // 0: the design size fitted to the screen
    std::optional<std::uint32_t> seed;
    // The wall-clock second a scripted session's virtual clock starts at (default: now).
    std::optional<std::int64_t> clock;
    std::string logFile;
    std::string frameTimesFile;  // --frame-times: the per-frame CSV; empty when not measuring
    std::string scriptFile;
    bool demo = false;
    bool keepStore = false;  // --keep: a scripted session's own store outlives the run
    bool gallery = false;    // --gallery: the layout gallery instead of the game
    // The system's language tags, most preferred first: the environment's, or --languages.
    std::vector<std::string> languages;
    bool help = false;
    bool version = false;
};

// What parsing needs from the environment (tests give their own).
struct ProgramEnvironment {
    std::string xdgDataHome;  // $XDG_DATA_HOME, may be empty
    std::string home;         // $HOME, else the password database's home; may be empty
    std::string defaultDataDir;
    // The system's languages, most preferred first: the first set of $LC_ALL, $LC_MESSAGES and
    // $LANG (the order the C library reads them in); on Windows, where those are seldom set, the
    // user's display languages otherwise. Empty when nothing names one.
    std::vector<std::string> systemLanguages;
    std::string xdgConfigHome;  // $XDG_CONFIG_HOME, may be empty
    std::string appData;        // Windows' %APPDATA%; empty elsewhere
};

// The environment of this process. Without $HOME the home is the user's in the password
// database (a session started without one, by a service or `env -i`). The data folder defaults
// to the installed content (<prefix>/share/games/hairball for a program in <prefix>/bin,
// wherever the tree was put; on Windows the data folder beside the program, wherever the zip
// was unpacked), else to the build's content.
ProgramEnvironment currentEnvironment();
// The content folder of an installed program, or "" when the program is not installed.
std::string installedContentFolder();
// The version of the game, "0.1.0".
const char* programVersion();

struct ProgramOptionsResult {
    ProgramOptions options;
    std::string error;  // empty when the words were understood
    bool ok() const { return error.empty(); }
};

ProgramOptionsResult parseProgramOptions(const std::vector<std::string>& args, const ProgramEnvironment& env);

// The store file used without --store: "hairball/store.sqlite" in $XDG_DATA_HOME when that is
// an absolute path, else in ~/.local/share; on Windows (appData given) "hairball\store.sqlite"
// in %APPDATA%.
std::string defaultStorePath(const ProgramEnvironment& env);
// The program's settings folder: "hairball" in $XDG_CONFIG_HOME when that is an absolute path,
// else in ~/.config (on Windows "hairball" in %APPDATA%). Never the store's folder elsewhere.
std::string defaultConfigFolder(const ProgramEnvironment& env);

const char* programUsage();

}  // namespace app

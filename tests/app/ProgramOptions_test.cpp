// The program's command line.

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "programs/desktop/ProgramOptions.h"

namespace {

using app::parseProgramOptions;

// Parses argument lists against made-up environments and checks the resulting options, the default
// folders and the error texts. The fields are, in order, the XDG data folder, the home folder, the
// content folder, the system's languages, the XDG config folder and the Windows application data
// folder; an empty string means not set. Most tests hand such a value straight to the parser or to
// the default path functions, so they do not depend on the machine. One test reads the real
// environment instead and changes HOME for a moment to do so.
const app::ProgramEnvironment kEnv{"", "/home/tester", "/opt/hairball/data", {}, "", ""};

TEST(ProgramOptionsTest, DefaultsComeFromTheEnvironment) {
    const auto result = parseProgramOptions({}, kEnv);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.options.storePath, "/home/tester/.local/share/hairball/store.sqlite");
    EXPECT_FALSE(result.options.storeGiven);
    EXPECT_EQ(result.options.dataDir, "/opt/hairball/data");
    EXPECT_FALSE(result.options.headless);
    EXPECT_EQ(result.options.width, 0);
    EXPECT_FALSE(result.options.seed);
    EXPECT_FALSE(result.options.demo);

    // The trailing slash checks the joining: the path must come out with one separator, not two.
    EXPECT_EQ(app::defaultStorePath({"/xdg/data/", "/home/tester", "", {}, "", ""}), "/xdg/data/hairball/store.sqlite");
    // A relative $XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(app::defaultStorePath({"relative", "/home/tester", "", {}, "", ""}), "/home/tester/.local/share/hairball/store.sqlite");

    // Settings go to the XDG config folder, never beside the save.
    EXPECT_EQ(result.options.configFolder, "/home/tester/.config/hairball");
    EXPECT_EQ(app::defaultConfigFolder({"/xdg/data", "/home/tester", "", {}, "/xdg/config/", ""}), "/xdg/config/hairball");
    EXPECT_EQ(app::defaultConfigFolder({"", "/home/tester", "", {}, "relative", ""}), "/home/tester/.config/hairball");
}

// A session started without HOME (a service, `env -i`) still finds the player's home.
TEST(ProgramOptionsTest, WithoutHomeTheHomeComesFromThePasswordDatabase) {
    const char* saved = std::getenv("HOME");
    // Copied before `unsetenv`, because the pointer from `getenv` refers to the environment's own
    // storage.
    const std::string home = saved ? saved : "";
    unsetenv("HOME");
    const app::ProgramEnvironment env = app::currentEnvironment();
    // Put back before the first assertion that can leave the test, so later tests in this process
    // see the HOME they started with. If it was unset to begin with, it stays unset.
    if (saved) setenv("HOME", home.c_str(), 1);
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(env.home, entry->pw_dir);
    // `rfind` with position 0 can match only at the start, so this asks whether the path begins
    // with the home folder.
    EXPECT_EQ(app::defaultStorePath({"", env.home, "", {}, "", ""}).rfind(std::string(entry->pw_dir) + "/", 0), 0u);
}

// The system's languages: the environment's locale, or the page's list given with --languages.
TEST(ProgramOptionsTest, LanguagesComeFromTheLocaleOrTheOption) {
    const app::ProgramEnvironment japanese{"", "/home/tester", "", {"ja_JP.UTF-8"}, "", ""};
    EXPECT_EQ(parseProgramOptions({}, japanese).options.languages, std::vector<std::string>{"ja_JP.UTF-8"});
    EXPECT_TRUE(parseProgramOptions({}, kEnv).options.languages.empty());
    // The option replaces the locale's list and does not add to it, and the empty item between the
    // two commas is dropped.
    const auto given = parseProgramOptions({"--languages", "fr-FR,,en-US"}, japanese);
    ASSERT_TRUE(given.ok()) << given.error;
    EXPECT_EQ(given.options.languages, (std::vector<std::string>{"fr-FR", "en-US"}));
    EXPECT_FALSE(parseProgramOptions({"--languages"}, kEnv).ok());
}

TEST(ProgramOptionsTest, WindowsKeepsTheStoreInTheRoamingApplicationData) {
    // A folder ending in either kind of slash gets no second separator, while the parts added
    // after it are joined with backslashes. The first case carries UTF-8 bytes, which must come
    // through unchanged.
    const struct {
        const char* appData;
        const char* store;
    } cases[] = {
        {"C:\\Users\\J\xc3\xbcrgen\\AppData\\Roaming", "C:\\Users\\J\xc3\xbcrgen\\AppData\\Roaming\\hairball\\store.sqlite"},
        {"D:\\Profiles\\", "D:\\Profiles\\hairball\\store.sqlite"},
        {"Z:/wine/appdata/", "Z:/wine/appdata/hairball\\store.sqlite"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::defaultStorePath({"", "", "", {}, "", c.appData}), c.store) << c.appData;
    }
}

TEST(ProgramOptionsTest, ReadsEveryOption) {
    // The seed is the largest 32-bit unsigned value, 2^32 - 1; one more is refused in the test
    // below.
    const auto result = parseProgramOptions({"--store", "/tmp/s.sqlite", "--data", "content", "--headless", "--size",
                                             "360x640", "--seed", "4294967295", "--clock", "1700000000", "--log",
                                             "run.log", "--frame-times", "frames.csv", "--script", "play.txt",
                                             "--gallery"},
                                            kEnv);
    ASSERT_TRUE(result.ok()) << result.error;
    const auto& o = result.options;
    EXPECT_EQ(o.storePath, "/tmp/s.sqlite");
    EXPECT_TRUE(o.storeGiven);
    EXPECT_EQ(o.dataDir, "content");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 360);
    EXPECT_EQ(o.height, 640);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.clock, 1700000000);
    EXPECT_TRUE(o.gallery);
    EXPECT_EQ(o.logFile, "run.log");
    EXPECT_EQ(o.frameTimesFile, "frames.csv");
    EXPECT_EQ(o.scriptFile, "play.txt");
    // Parsed on its own, since `--demo` together with the `--script` above would be an error.
    EXPECT_TRUE(parseProgramOptions({"--demo"}, kEnv).options.demo);
    EXPECT_TRUE(parseProgramOptions({"--keep"}, kEnv).options.keepStore);
    EXPECT_TRUE(parseProgramOptions({"--help"}, kEnv).options.help);
    EXPECT_TRUE(parseProgramOptions({"--version"}, kEnv).options.version);
}

TEST(ProgramOptionsTest, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // An option's name is not taken as another's value, so `--data --headless` lacks one. A single
    // dash does pass as a value: `--seed -1` gets as far as the number check and fails there.
    // Sizes are refused for a missing or third part, a zero, a sign or a side that is too large.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--store"}, "--store needs a value"},
        {{"--data", "--headless"}, "--data needs a value"},
        {{"--size", "720"}, "--size wants"},
        {{"--size", "0x100"}, "--size wants"},
        {{"--size", "720x1280x3"}, "--size wants"},
        {{"--size", "-5x10"}, "--size wants"},
        {{"--size", "99999x100"}, "--size wants"},
        {{"--seed", "-1"}, "--seed wants"},
        {{"--seed", "4294967296"}, "--seed wants"},
        {{"--seed", "12abc"}, "--seed wants"},
        {{"--clock", "-5"}, "--clock wants"},
        {{"--clock", "1.5"}, "--clock wants"},
        {{"--demo", "--script", "a.txt"}, "cannot be used together"},
    };
    for (const auto& c : cases) {
        const auto result = parseProgramOptions(c.args, kEnv);
        // The first argument labels the case, so a case with an empty list cannot go in the table.
        EXPECT_FALSE(result.ok()) << c.args[0];
        EXPECT_NE(result.error.find(c.message), std::string::npos) << "expected: " << c.message << "\ngot: " << result.error;
    }
}

}  // namespace

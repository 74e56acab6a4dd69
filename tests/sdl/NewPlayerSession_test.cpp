// The acceptance sessions of a new player (tests/sdl/data/new_player_session.txt,
// progression_session.txt, game_menu_session.txt and language_{en,ja}_session.txt, also played by
// tools/new_player_session.sh):
// each holds every expectation and writes each step's screenshot; played twice with the same seed
// and clock the first two leave byte-identical states, the game menu's goes on after a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/TemporaryFolder.h"
#include "support/ProgramRun.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The session with its files put into `folder` (the script names them relative to where it runs).
std::string sessionWritingInto(const std::string& session, const std::string& folder,
                               std::vector<std::string>& files) {
    std::istringstream script(readAll(HB_TEST_DATA_DIR "/" + session));
    std::string out, line;
    while (std::getline(script, line)) {
        for (const std::string command : {"screenshot ", "dump-state "}) {
            if (line.rfind(command, 0) == 0) {
                files.push_back(line.substr(command.size()));
                line = command + folder + "/" + files.back();
            }
        }
        out += line + "\n";
    }
    return out;
}

struct SessionRun {
    std::string output;
    std::string state;
};

struct SessionSetup {
    std::string clock = "1750000000";
    std::string store;  // empty: a fresh store of the session's own
    std::string stateFile = "state.json";
    std::string locale;  // LANG, the system language the first start follows; none when empty
};

// Plays `session` with its files put into `work`; every file it names must have been written.
SessionRun playSessionIn(const engine::TemporaryFolder& work, const std::string& session, std::size_t leastFiles,
                         const SessionSetup& setup = {}) {
    std::vector<std::string> files;
    const std::string script = work.file(session);
    std::ofstream(script) << sessionWritingInto(session, work.path().string(), files);
    // A small frame: the session's frames draw quickly, and nothing in it depends on the size.
    std::vector<std::string> args = {"--headless", "--seed", "11", "--clock", setup.clock, "--size", "180x320",
                                     "--script", script};
    if (!setup.store.empty()) args.insert(args.end(), {"--store", setup.store});
    // The records show the local date: the same in every time zone the sessions run in.
    const sdltest::ProgramResult result = sdltest::runProgram(
        sdltest::hairballProgram(), args,
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TZ", "UTC"}, {"LANG", setup.locale}}, 280);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_GE(files.size(), leastFiles);
    for (const std::string& file : files) EXPECT_TRUE(fs::exists(work.file(file))) << file;
    return {result.output, readAll(work.file(setup.stateFile))};
}

// Plays `session` in a folder of its own.
SessionRun playSession(const std::string& session, std::size_t leastFiles) {
    engine::TemporaryFolder work("hb_session");
    return playSessionIn(work, session, leastFiles);
}

// An integer the store holds, as hairball-tool reads it; -1 when it cannot.
long long storedInteger(const std::string& store, const std::string& key) {
    const sdltest::ProgramResult result =
        sdltest::runProgram(sdltest::hairballToolProgram(), {"store", "get", key, "--store", store});
    EXPECT_EQ(result.status, 0) << key << ": " << result.output;
    try {
        return std::stoll(result.output);
    } catch (const std::exception&) {
        ADD_FAILURE() << key << " holds no integer: " << result.output;
        return -1;
    }
}

// Plays `session` twice; the same seed and clock must leave the same state. Returns the first run.
SessionRun playTwiceAlike(const std::string& session, std::size_t leastFiles) {
    const SessionRun first = playSession(session, leastFiles);
    const SessionRun second = playSession(session, leastFiles);
    EXPECT_FALSE(first.state.empty());
    EXPECT_EQ(first.state, second.state) << "the same seed and clock replay the session exactly";
    return first;
}

TEST(NewPlayerSessionTest, HoldsEveryExpectationAndReplaysByteForByte) {
    const SessionRun run = playTwiceAlike("new_player_session.txt", 7);
    EXPECT_NE(run.output.find("hairballs: 200 / 200"), std::string::npos) << "describe-room after the return";
}

// Cats bought and levelled with the bonus paid, the first goods made, its popups and the
// tutorial's hints in their order, the boost offered at cat level 30 and started with the figures
// shown raised by its rate, a return: the checks are the script's expect-state and expect-text
// lines.
TEST(NewPlayerSessionTest, ProgressionHoldsEveryExpectationAndReplaysByteForByte) {
    const SessionRun run = playTwiceAlike("progression_session.txt", 26);
    EXPECT_NE(run.output.find("sound/bgm/boost.wav"), std::string::npos) << "the boost's music";
}

// Every screen a player opens (tests/sdl/data/every_screen_session.txt, also played by
// tools/every_screen.sh) on a store crafted at the cap: every cat at level 300, the balance and
// the records at 18 digits. Its checks: every text on every screen reaches a contrast of 4.5.
TEST(NewPlayerSessionTest, EveryScreenAtTheCapReadsAgainstWhatIsBehindIt) {
    engine::TemporaryFolder work("hb_session");
    SessionSetup setup;
    setup.store = work.file("store.sqlite");
    const sdltest::ProgramResult crafted = sdltest::runProgram(
        "/bin/bash", {HB_SOURCE_DIR "/tools/crafted_store.sh", setup.store, "cap", HB_BINARY_DIR}, {{"TZ", "UTC"}}, 120);
    ASSERT_EQ(crafted.status, 0) << crafted.output;
    const SessionRun run = playSessionIn(work, "every_screen_session.txt", 40, setup);
    EXPECT_NE(run.state.find("999999999999999999"), std::string::npos) << "played at the cap";
}

// A player whose system speaks English or Japanese plays in that language from the first start
// (the scripts check the screens' words), and the settings' chooser restarts the game in the other
// language with the save kept; the store keeps the choice.
TEST(NewPlayerSessionTest, TheFirstStartFollowsTheSystemsLanguageAndTheChooserSwitchesIt) {
    const struct {
        const char* session;
        const char* locale;
        long long chosen;  // the language type the chooser leaves in the store
    } cases[] = {{"language_en_session.txt", "en_US.UTF-8", 0}, {"language_ja_session.txt", "ja_JP.UTF-8", 1}};
    for (const auto& c : cases) {
        engine::TemporaryFolder work("hb_session");
        SessionSetup setup;
        setup.store = work.file("store.sqlite");
        setup.locale = c.locale;
        const SessionRun run = playSessionIn(work, c.session, 25, setup);
        EXPECT_FALSE(run.state.empty()) << c.session;
        EXPECT_EQ(storedInteger(setup.store, "debugLanguageType"), c.chosen) << c.session;
    }
}

// Every screen of the game menu opened and every control on it used (the script's checks), the
// session ending in the reward shop; then a restart on the same store a minute after the shop's
// last reward began: the switches stay off, the cool-downs ran on while the game was closed and
// count down in the shop, the rearranged room stays (game_menu_restart_session.txt).
TEST(NewPlayerSessionTest, GameMenuHoldsEveryExpectationAndKeepsItsChoicesOverARestart) {
    engine::TemporaryFolder work("hb_session");
    SessionSetup setup;
    setup.store = work.file("store.sqlite");
    const SessionRun first = playSessionIn(work, "game_menu_session.txt", 33, setup);
    EXPECT_FALSE(first.state.empty());
    const char* const coolDownStarts[] = {"ADCD1", "ADCD2", "ADCD3", "ADCD4"};
    std::vector<long long> started;
    for (const char* key : coolDownStarts) started.push_back(storedInteger(setup.store, key));
    const long long lastReward = started.back();
    ASSERT_GT(lastReward, 1750000000) << "the shop's last reward began in the session";

    setup.clock = std::to_string(lastReward + 60);
    setup.stateFile = "state_after_restart.json";
    const SessionRun restarted = playSessionIn(work, "game_menu_restart_session.txt", 6, setup);
    EXPECT_FALSE(restarted.state.empty());
    const std::string volume = "audio: music volume ";
    const std::size_t firstVolume = restarted.output.find(volume);
    ASSERT_NE(firstVolume, std::string::npos);
    EXPECT_EQ(restarted.output.substr(firstVolume + volume.size(), 4), "0.00") << "the music starts silent, as left";
    EXPECT_NE(restarted.output.find("open URL"), std::string::npos) << "the more-games items open the maker's page";
    for (std::size_t i = 0; i < std::size(coolDownStarts); ++i) {
        EXPECT_GT(started[i], 1750000000) << coolDownStarts[i];
        EXPECT_EQ(storedInteger(setup.store, coolDownStarts[i]), started[i])
            << coolDownStarts[i] << ": the shop's cool-downs keep their start over the restart";
    }
    EXPECT_EQ(storedInteger(setup.store, "ro01"), 98) << "the wallpaper the ad unlocked stays unlocked";
    EXPECT_EQ(storedInteger(setup.store, "Room0Times"), 1);
    EXPECT_EQ(storedInteger(setup.store, "Room1Times"), 1);
}

}  // namespace

// The acceptance sessions of a new player (tests/sdl/data/new_player_session.txt and
// progression_session.txt, also played by tools/new_player_session.sh): each holds every
// expectation, writes each step's screenshot, and played twice with the same seed and clock it
// leaves byte-identical states.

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

// Plays `session` in a folder of its own; every file it names must have been written.
SessionRun playSession(const std::string& session, std::size_t leastFiles) {
    engine::TemporaryFolder work("hb_session");
    std::vector<std::string> files;
    const std::string script = work.file("session.txt");
    std::ofstream(script) << sessionWritingInto(session, work.path().string(), files);
    // A small frame: the session's frames draw quickly, and nothing in it depends on the size.
    const sdltest::ProgramResult result = sdltest::runProgram(
        sdltest::hairballProgram(),
        {"--headless", "--seed", "11", "--clock", "1750000000", "--size", "180x320", "--script", script},
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 280);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_GE(files.size(), leastFiles);
    for (const std::string& file : files) EXPECT_TRUE(fs::exists(work.file(file))) << file;
    return {result.output, readAll(work.file("state.json"))};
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

}  // namespace

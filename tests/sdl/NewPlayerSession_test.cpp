// The acceptance session of a new player (tests/sdl/data/new_player_session.txt, also played by
// tools/new_player_session.sh): it holds every expectation, writes each step's screenshot, and
// played twice with the same seed and clock it leaves byte-identical states.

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
std::string sessionWritingInto(const std::string& folder, std::vector<std::string>& files) {
    std::istringstream script(readAll(HB_TEST_DATA_DIR "/new_player_session.txt"));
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

TEST(NewPlayerSessionTest, HoldsEveryExpectationAndReplaysByteForByte) {
    std::vector<std::string> states;
    for (int run = 0; run < 2; ++run) {
        engine::TemporaryFolder work("hb_session");
        std::vector<std::string> files;
        const std::string script = work.file("session.txt");
        std::ofstream(script) << sessionWritingInto(work.path().string(), files);
        // A small frame: the session's frames draw quickly, and nothing in it depends on the size.
        const sdltest::ProgramResult result = sdltest::runProgram(
            sdltest::hairballProgram(),
            {"--headless", "--seed", "11", "--clock", "1750000000", "--size", "180x320", "--script", script},
            {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, 280);
        ASSERT_EQ(result.status, 0) << result.output;
        EXPECT_NE(result.output.find("hairballs: 200 / 200"), std::string::npos) << "describe-room after the return";
        ASSERT_GE(files.size(), 7u);
        for (const std::string& file : files) EXPECT_TRUE(fs::exists(work.file(file))) << file;
        states.push_back(readAll(work.file("state.json")));
    }
    EXPECT_FALSE(states[0].empty());
    EXPECT_EQ(states[0], states[1]) << "the same seed and clock replay the session exactly";
}

}  // namespace

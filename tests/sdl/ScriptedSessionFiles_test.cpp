// What a scripted session of the `hairball` program reads and leaves behind: a script that cannot
// be read stops it with the reason, and its own store goes with it unless --keep is given.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/ProgramRun.h"
#include "support/TestContent.h"

namespace {

namespace fs = std::filesystem;

// Runs the real program headless and looks at what it leaves on disk. run() points TMPDIR at a
// folder that SetUp creates empty, and leftInTmp() lists what is in it afterwards, so a leftover
// store shows up as an entry. The script and any store a test names itself lie beside that folder,
// not in it, and are not counted.
class ScriptedSessionFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(content_.ok());
        ASSERT_TRUE(fs::exists(sdltest::hairballProgram())) << "build the hairball program first";
        fs::create_directory(tmp_);
        std::ofstream(script_) << "wait 0.1\n";
    }

    sdltest::ProgramResult run(std::vector<std::string> extra) {
        std::vector<std::string> args{"--data", content_.folder(), "--gallery", "--headless"};
        args.insert(args.end(), extra.begin(), extra.end());
        return sdltest::runProgram(sdltest::hairballProgram(), args,
                                   {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TMPDIR", tmp_}}, 120);
    }

    // A default-made directory_iterator is the end of the range. Only direct children are listed,
    // so a kept folder counts as one entry however many files it holds.
    std::vector<fs::path> leftInTmp() const {
        return {fs::directory_iterator(tmp_), fs::directory_iterator()};
    }

    sdltest::TestContent content_;
    // Must stay ahead of the two paths below: members are initialised in the order they are
    // declared, and both are built from it.
    engine::TemporaryFolder work_{"hb_sdl"};
    const std::string tmp_ = work_.file("tmp");
    const std::string script_ = work_.file("play.txt");
};

TEST_F(ScriptedSessionFilesTest, AScriptThatCannotBeReadStopsWithTheReason) {
    // Two ways to be unreadable: a path that is a folder, and one that does not exist.
    for (const std::string& path : {work_.path().string(), work_.file("missing.txt")}) {
        SCOPED_TRACE(path);
        const auto result = run({"--script", path, "--store", work_.file("store.sqlite")});
        EXPECT_EQ(result.status, 2) << result.output;
        // The closing colon and space belong to the check: a reason has to follow the path.
        EXPECT_NE(result.output.find("cannot read the script " + path + ": "), std::string::npos) << result.output;
        EXPECT_FALSE(fs::exists(work_.file("store.sqlite"))) << "nothing started";
    }
}

TEST_F(ScriptedSessionFilesTest, TheSessionsOwnStoreIsRemovedAtExitUnlessKept) {
    auto result = run({"--script", script_});
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_TRUE(leftInTmp().empty()) << "the scratch store is gone";

    result = run({"--script", script_, "--keep"});
    ASSERT_EQ(result.status, 0) << result.output;
    const std::string marker = "hairball: the session's store is kept in ";
    const auto at = result.output.find(marker);
    ASSERT_NE(at, std::string::npos) << result.output;
    // The path runs from the end of the marker to the end of that line; without a line break the
    // count is huge and substr takes the rest.
    const std::string folder = result.output.substr(at + marker.size(), result.output.find('\n', at) - at - marker.size());
    EXPECT_TRUE(fs::is_regular_file(folder + "/store.sqlite")) << folder;
    ASSERT_EQ(leftInTmp().size(), 1u);

    // Clears the kept store, so that the single entry counted next can only come from the
    // demonstration.
    fs::remove_all(folder);
    result = run({"--demo"});
    ASSERT_EQ(result.status, 0) << result.output;
    const auto left = leftInTmp();
    ASSERT_EQ(left.size(), 1u) << "the demonstration's screenshots only";
    EXPECT_FALSE(fs::exists(left[0] / "store.sqlite"));
    EXPECT_TRUE(fs::exists(left[0] / "01.png"));
}

}  // namespace

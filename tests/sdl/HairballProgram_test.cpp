// The `hairball` program end to end: scripted sessions through the layout gallery, headless and
// in a real window under Xvfb, and the ways the program is told to stop.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>
#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/SdlTestSupport.h"
#include "support/TestContent.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "testsupport/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using sdltest::Rgba;

// The window's title over the test content, which has no strings: the game's name in English.
const std::string kTestContentTitle = "Hairball";

// Gives each test its own content and work folder, since googletest builds a new fixture object
// per test. Runs within one test share the store in that work folder: start counts add up from run
// to run, and a test that needs a fresh store has to delete the file first.
class HairballProgramTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a program that was not built is
    // reported once and plainly instead of through each later check.
    void SetUp() override {
        ASSERT_TRUE(content_.ok());
        ASSERT_TRUE(fs::exists(sdltest::hairballProgram())) << "build the hairball program first";
    }

    // The unnamed stream is closed at the end of its statement, so the text is on disk before a
    // program is started on the path. Writing to the same name again replaces the earlier script.
    std::string writeScript(const std::string& name, const std::string& text) {
        const std::string path = work_.file(name);
        std::ofstream(path) << text;
        return path;
    }

    // The size matters to expectShowcase, which wants a picture of exactly 720x1280. Tests that go
    // without the named store or size spell out their own arguments.
    std::vector<std::string> baseArgs() const {
        // The test content holds layouts for the gallery, not a game.
        return {"--data", content_.folder(), "--gallery", "--store", work_.file("store.sqlite"), "--size", "720x1280",
                "--seed", "7"};
    }

    // Runs a script to its end and returns the exit status with the output. The environment is
    // taken by value, so the additions below stay within this call.
    sdltest::ProgramResult runScript(const std::string& script, bool headless,
                                     std::map<std::string, std::string> env = {}) {
        auto args = baseArgs();
        if (headless) args.push_back("--headless");
        args.push_back("--script");
        args.push_back(script);
        if (headless) {
            // Both names are emptied, whatever the caller passed, so that a headless run has no
            // display to fall back on.
            env["DISPLAY"] = "";
            env["WAYLAND_DISPLAY"] = "";
        } else {
            env["ASAN_OPTIONS"] = kNoLeakCheck;
        }
        return sdltest::runProgram(sdltest::hairballProgram(), args, env, 120);
    }

    // The system's GL and D-Bus libraries leak at exit; our own code is leak-checked in the
    // headless runs.
    static constexpr const char* kNoLeakCheck = "detect_leaks=0";

    // The window's place is remembered in the test's own settings folder.
    std::map<std::string, std::string> windowedEnv(const sdltest::VirtualDisplay& display) const {
        // With the Wayland name empty, the virtual X display is the one left for the window to
        // open on.
        return {{"DISPLAY", display.display()}, {"WAYLAND_DISPLAY", ""}, {"ASAN_OPTIONS", kNoLeakCheck},
                {"XDG_CONFIG_HOME", work_.file("config")}};
    }

    sdltest::TestContent content_;
    engine::TemporaryFolder work_{"hb_sdl"};
};

// The first page of the test content, as both renderers must show it.
void expectShowcase(const sdltest::Image& shot) {
    // These assertions leave just this helper, not the calling test. They must come first: the
    // probes below use fixed positions that a smaller picture would not have.
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);
    // Design points (origin bottom left) to pixels: the frame is the design size.
    const auto at = [&](int x, int y) { return shot.at(x, 1279 - y); };
    // Allows a difference of 6 in each colour channel, as the two renderers need not agree to the
    // last step, and leaves alpha out of the comparison.
    const auto near = [](Rgba got, Rgba want) {
        return std::abs(got.r - want.r) <= 6 && std::abs(got.g - want.g) <= 6 && std::abs(got.b - want.b) <= 6;
    };
    const Rgba background{0xf4, 0xe4, 0xc8, 255};
    EXPECT_TRUE(near(at(20, 600), background)) << "the background panel";
    // The list (x 60..660, y 200..500) shows its first items from the top: blue, then red.
    EXPECT_TRUE(near(at(80, 480), {0x30, 0x70, 0xc0, 255})) << "first list item";
    // The two probes lie 100 design units apart in the same column, so they tell the order of the
    // items as well as their colours.
    EXPECT_TRUE(near(at(80, 380), {0xc0, 0x30, 0x30, 255})) << "second list item";
    // Items past the list's bottom edge are clipped away: below y 200 the background shows.
    EXPECT_TRUE(near(at(80, 190), background)) << "the list is clipped";
    // The title's Chinese characters are drawn in dark brown around (360, 1100).
    int dark = 0;
    // Scans 520 x 60 = 31200 pixels and counts those with a red value under 140. The cream
    // background has red 244, so it adds nothing to the count.
    for (int y = 1070; y < 1130; ++y) {
        for (int x = 100; x < 620; ++x) dark += at(x, y).r < 140;
    }
    // 400 of 31200 pixels is a little over one percent: enough to show that glyphs were drawn,
    // without tying the test to their exact shape.
    EXPECT_GT(dark, 400) << "the title text";
    // The turned sprite at (300, 850): its 45-degree corners leave the box's corners empty.
    EXPECT_TRUE(near(at(300, 850), {240, 140, 40, 255})) << "turned sprite's middle";
    EXPECT_TRUE(near(at(300 - 46, 850 + 30), background)) << "outside the turned sprite";
}

TEST_F(HairballProgramTest, ScriptedSessionTurnsGalleryPagesAndItsExpectationsHold) {
    // The pages visited are 1, then 2 by the tap, 1 by the swipe to the right, 3 by two swipes to
    // the left, still 3 after the hold, and 2 by the tap on the left half. Comment lines count in
    // the reported line numbers, so adding a line here moves the 19 expected below.
    const std::string script = writeScript("pages.txt",
                                           "# first page of three\n"
                                           "wait 0.2\n"
                                           "expect-node title visible\n"
                                           "expect-node second_title hidden\n"
                                           "expect-node gallery_caption visible\n"
                                           "screenshot " + work_.file("page1.png") + "\n"
                                           "tap 600 640           # right half: next\n"
                                           "expect-node second_title visible\n"
                                           "expect-node title hidden\n"
                                           "swipe 120 640 600 640 0.3   # to the right: previous\n"
                                           "expect-node title visible\n"
                                           "swipe 600 640 120 640 0.3\n"
                                           "swipe 600 640 120 640 0.3   # the damaged layout's page\n"
                                           "expect-node gallery_page visible\n"
                                           "expect-node never_shown hidden\n"
                                           "hold 100 640 1         # a long press turns nothing\n"
                                           "tap 100 640           # left half: previous\n"
                                           "expect-node second_title visible\n"
                                           "tap-node button_next  # not on this page\n");
    // The last line must fail: the button is on the first page only.
    auto result = runScript(script, true);
    // A script line that fails while running gives status 1; a script that cannot be read gives 2,
    // as a later test checks.
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("script line 19: no shown node \"button_next\""), std::string::npos) << result.output;
    // The text a failed visibility check prints. Its absence shows that the failing status came
    // from the last line alone.
    EXPECT_EQ(result.output.find("expected node"), std::string::npos) << "every expectation held:\n" << result.output;
    // The picture was taken on the first page before any tap, so the failure at the end of the
    // script does not affect it.
    expectShowcase(sdltest::readPng(work_.file("page1.png")));

    // The line after quit would fail if it ran, because the title is hidden on the second page.
    // Status 0 therefore proves that quit stops the script.
    const std::string fine = writeScript("fine.txt",
                                         "tap-node button_next\n"
                                         "expect-node second_title visible\n"
                                         "dump-state " + work_.file("state.json") + "\n"
                                         "quit\n"
                                         "expect-node title visible   # after quit: never run\n");
    // The store of the first run is used again, yet the session has to open on the first page,
    // since button_next is found there and not on the second.
    result = runScript(fine, true);
    EXPECT_EQ(result.status, 0) << result.output;
    std::ifstream state(work_.file("state.json"));
    // With exceptions turned off, a missing or broken file gives a discarded value, which the next
    // assertion reports as an ordinary failure.
    const auto json = nlohmann::json::parse(state, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_TRUE(json.contains("cats"));
    EXPECT_TRUE(json.contains("hairball"));
}

// The first gallery page: a dark title on cream (about 9.5), white item texts on blue and red
// (about 5 and 6), two of its five items scrolled below the list's clip, and a button whose
// title is too pale for its picture (about 3).
TEST_F(HairballProgramTest, ExpectContrastMeasuresEachShownTextAgainstWhatIsDrawnBehindIt) {
    // The same page is measured against two limits. At 4.5 the button alone falls short; at 8 the
    // item texts at about 5 and 6 fail too, while the title at about 9.5 still passes. The
    // screenshot follows the measuring on purpose, to show that it left the picture whole.
    const std::string script = writeScript("contrast.txt",
                                           "wait 0.2\n"
                                           "expect-contrast 4.5\n"
                                           "expect-contrast 8\n"
                                           "screenshot " + work_.file("after.png") + "\n");
    const auto result = runScript(script, true);
    EXPECT_EQ(result.status, 1) << result.output;
    // The number is matched by its beginning, so a contrast of 2.9 with further decimals passes as
    // well.
    EXPECT_NE(result.output.find("script line 2: text \"button_next\" (\"下一页\") has a contrast of 2.9"),
              std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("script line 2: text \"item"), std::string::npos) << "the items reach 4.5:\n"
                                                                                  << result.output;
    for (const char* below : {"item_1_text", "item_2_text", "item_3_text"}) {
        EXPECT_NE(result.output.find(std::string("script line 3: text \"") + below), std::string::npos)
            << below << " falls short of 8:\n" << result.output;
    }
    // The quotes belong to the searched text: they keep a longer name that merely contains the
    // word title from matching.
    for (const char* unmeasured : {"\"title\"", "item_4_text", "item_5_text"}) {
        EXPECT_EQ(result.output.find(unmeasured), std::string::npos)
            << unmeasured << ": above 8, or clipped away:\n" << result.output;
    }
    expectShowcase(sdltest::readPng(work_.file("after.png")));  // the texts are back in the frame
}

TEST_F(HairballProgramTest, FailedExpectationsAndBadScriptsExitNonZero) {
    // Both lines are wrong and both must be reported: a failed expectation is noted and the script
    // goes on to the next line.
    auto result = runScript(writeScript("wrong.txt", "expect-node title hidden\nexpect-node nothing_here visible\n"), true);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("script line 1: expected node \"title\" hidden, but it is visible"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("script line 2: expected node \"nothing_here\" visible"), std::string::npos);

    // The store has to be gone before the bad script runs, or a file left by the run above would
    // spoil the check that nothing was started.
    fs::remove(work_.file("store.sqlite"));
    // The first line is valid, but the error in the second must stop the program before the wait
    // is run: the whole script is read first.
    result = runScript(writeScript("bad.txt", "wait 1\ntap 1\n"), true);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("line 2: expected \"tap X Y\""), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(work_.file("store.sqlite"))) << "a bad script starts nothing";

    // A bad option value ends with the same status 2 as a bad script.
    result = sdltest::runProgram(sdltest::hairballProgram(), {"--size", "big"});
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.output.find("--size wants"), std::string::npos);
}

TEST_F(HairballProgramTest, SessionsSaveTheGameAndCountStarts) {
    // 86400 seconds is one day away. Coming back from it counts as a start, just as a launch does,
    // so one run of this script adds two to the counter.
    const std::string script = writeScript("away.txt", "wait 0.1\naway 86400\nwait 0.1\n");
    ASSERT_EQ(runScript(script, true).status, 0);
    const std::string logFile = work_.file("run.log");
    // The second run is put together by hand, because runScript has no way to add the log option.
    // It uses the same store, which is why the count carries on.
    auto args = baseArgs();
    args.insert(args.end(), {"--headless", "--log", logFile, "--script", script});
    ASSERT_EQ(sdltest::runProgram(sdltest::hairballProgram(), args, {{"DISPLAY", ""}}).status, 0);
    std::ifstream log(logFile);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("gallery page 1/3"), std::string::npos) << "the log file holds the session:\n" << logged;
    // A separate program reads the counter once both sessions have ended, so the value checked is
    // the one that reached the file.
    const auto result = sdltest::runProgram(sdltest::hairballToolProgram(),
                                            {"store", "get", "appStartCount", "--store", work_.file("store.sqlite")});
    ASSERT_EQ(result.status, 0) << result.output;
    // Two launches and two returns from being away.
    EXPECT_EQ(result.output, "4\n");
    const auto blobs = sdltest::runProgram(sdltest::hairballToolProgram(), {"store", "list", "--store", work_.file("store.sqlite")});
    EXPECT_NE(blobs.output.find("PASDV3"), std::string::npos) << "the game was saved:\n" << blobs.output;
}

TEST_F(HairballProgramTest, FrameTimesGoToTheirFileAndTheFiguresArePrintedAtExit) {
    // The script has three lines, and the last is a wait. The check on the script_line column
    // further down depends on that.
    const std::string script = writeScript("frames.txt", "wait 0.5\ntap 600 640\nwait 0.3\n");
    const std::string csv = work_.file("frames.csv");
    auto args = baseArgs();
    args.insert(args.end(), {"--headless", "--frame-times", csv, "--script", script});
    const auto result = sdltest::runProgram(sdltest::hairballProgram(), args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    ASSERT_EQ(result.status, 0) << result.output;
    // Each label is searched with the newline before it, so it must stand at the start of a line
    // in the printed figures.
    for (const char* figure : {"\nupdate   p50 ", "\ndraw     p50 ", "\npresent  p50 ", "\nresident peak ",
                               "\nresident by minute ", "\nresident growth"}) {
        EXPECT_NE(result.output.find(figure), std::string::npos) << figure << " in\n" << result.output;
    }
    const std::string marker = "frames   ";
    const auto at = result.output.find(marker);
    ASSERT_NE(at, std::string::npos) << result.output;
    // stoi skips leading blanks and stops at the first character that is not a digit, so the rest
    // of the output does no harm.
    const int frames = std::stoi(result.output.substr(at + marker.size()));
    EXPECT_GE(frames, 50) << "0.8 s of waits and a tap";
    std::ifstream file(csv);
    std::vector<std::string> rows;
    for (std::string line; std::getline(file, line);) rows.push_back(line);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), "frame,update_ms,events_ms,draw_ms,present_ms,script_line,resident_kb");
    // The header takes one row: with 60 frames the file must have 61 lines.
    EXPECT_EQ(int(rows.size()) - 1, frames) << "one row a frame";
    // script_line is the sixth of seven columns, so its value stands between two commas.
    EXPECT_NE(rows.back().find(",3,"), std::string::npos) << "the last frames are the last line's: " << rows.back();

    args = baseArgs();
    // The folders in this path do not exist, so the file cannot be created. The run must then be
    // refused with status 1 instead of going on without its measurements.
    args.insert(args.end(), {"--headless", "--frame-times", work_.file("no/such/folder/frames.csv"), "--script", script});
    const auto refused = sdltest::runProgram(sdltest::hairballProgram(), args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("cannot write the frame times to "), std::string::npos) << refused.output;
}

TEST_F(HairballProgramTest, ScriptsAndTheDemoLeaveThePlayersOwnStoreAlone) {
    const std::string home = work_.file("home");
    // By the XDG rules an empty XDG_DATA_HOME means .local/share under HOME. With HOME in the work
    // folder, the default store would turn up at the path checked below, and the real home is left
    // out of it.
    const std::map<std::string, std::string> env{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"HOME", home}, {"XDG_DATA_HOME", ""}};
    const std::string script = writeScript("away.txt", "away 86400\n");
    // No store is named here, unlike in baseArgs: the test is about where the program keeps its
    // data when nobody says.
    auto result = sdltest::runProgram(sdltest::hairballProgram(),
                                      {"--data", content_.folder(), "--gallery", "--headless", "--script", script}, env);
    EXPECT_EQ(result.status, 0) << result.output;
    result = sdltest::runProgram(sdltest::hairballProgram(), {"--data", content_.folder(), "--gallery", "--demo"}, env, 120);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_FALSE(fs::exists(home + "/.local/share/hairball/store.sqlite"));

    // The demonstration says where its screenshots are, and they show the gallery's pages.
    const std::string marker = "hairball: demo screenshots in ";
    // The last mention is taken, and the folder name is what stands between the marker and the end
    // of that line.
    const auto at = result.output.rfind(marker);
    ASSERT_NE(at, std::string::npos) << result.output;
    const std::string folder = result.output.substr(at + marker.size(), result.output.find('\n', at) - at - marker.size());
    expectShowcase(sdltest::readPng(folder + "/01.png"));
    EXPECT_TRUE(fs::exists(folder + "/04.png")) << "three pages and the return from being away";
    // The folder outlives the program that made it, so the test clears it away once the pictures
    // have been checked.
    fs::remove_all(folder);
}

TEST_F(HairballProgramTest, WindowedScreenshotMatchesTheHeadlessOne) {
    sdltest::VirtualDisplay display;
    ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
    const std::string windowed = work_.file("windowed.png");
    const std::string headless = work_.file("headless.png");
    auto result = runScript(writeScript("w.txt", "wait 0.2\nscreenshot " + windowed + "\n"), false,
                            {{"DISPLAY", display.display()}, {"WAYLAND_DISPLAY", ""}});
    ASSERT_EQ(result.status, 0) << result.output;
    // The whole output is searched, so neither the script name nor the picture path of this run
    // may contain the word.
    EXPECT_EQ(result.output.find("headless"), std::string::npos) << "a real window was opened:\n" << result.output;
    result = runScript(writeScript("h.txt", "wait 0.2\nscreenshot " + headless + "\n"), true);
    ASSERT_EQ(result.status, 0) << result.output;

    const auto windowShot = sdltest::readPng(windowed);
    const auto headlessShot = sdltest::readPng(headless);
    {
        SCOPED_TRACE("windowed");
        expectShowcase(windowShot);
    }
    {
        SCOPED_TRACE("headless");
        expectShowcase(headlessShot);
    }
    // The probes in expectShowcase look at a few spots; the mean over the whole picture also
    // catches differences elsewhere, while leaving room for small ones at edges and in text.
    EXPECT_LT(sdltest::meanDifference(windowShot, headlessShot), 2.0);
}

TEST_F(HairballProgramTest, ResizingAndClosingTheWindowAreHandled) {
    sdltest::VirtualDisplay display;
    ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
    // Unlike runProgram, this leaves the program running while the test acts on its window.
    // Waiting for the first page makes sure there is a session to act on.
    sdltest::RunningProgram program(sdltest::hairballProgram(), baseArgs(), windowedEnv(display));
    ASSERT_TRUE(program.waitForOutput("gallery page")) << program.output();
    // 450x800 has the same 9:16 shape as the 720x1280 design. The window is looked up by its
    // title, so a changed title breaks this step.
    ASSERT_TRUE(sdltest::resizeWindow(display.display(), kTestContentTitle, 450, 800)) << program.output();
    EXPECT_TRUE(program.waitForOutput("frame 450x800")) << "the frame follows the window";

    bool closed = false;
    // Tries up to 600 times with 50 ms between, about 30 seconds of waiting. The loop ends at the
    // first close request that succeeds, so the window is not asked twice.
    for (int i = 0; i < 600 && !closed; ++i) {
        usleep(50000);
        closed = program.output().find("gallery page") != std::string::npos &&
                 sdltest::closeWindow(display.display(), kTestContentTitle);
    }
    ASSERT_TRUE(closed) << program.output();
    const auto result = program.wait(30);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("quit"), std::string::npos);
    const auto blobs = sdltest::runProgram(sdltest::hairballToolProgram(), {"store", "list", "--store", work_.file("store.sqlite")});
    EXPECT_NE(blobs.output.find("PASDV3"), std::string::npos) << "the game was saved:\n" << blobs.output;
    // Opening the window is no return from the background: the launch counts one start.
    const auto starts = sdltest::runProgram(sdltest::hairballToolProgram(),
                                            {"store", "get", "appStartCount", "--store", work_.file("store.sqlite")});
    EXPECT_EQ(starts.output, "1\n");
}

TEST_F(HairballProgramTest, HidingAndShowingTheWindowGoToTheBackgroundAndBack) {
    sdltest::VirtualDisplay display;
    ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
    auto env = windowedEnv(display);
    env["HB_LOG_DEBUG"] = "1";  // the lifecycle traces tell when the background sequence ran
    sdltest::RunningProgram program(sdltest::hairballProgram(), baseArgs(), env);
    ASSERT_TRUE(program.waitForOutput("gallery page")) << program.output();
    // Reads the store through the tool while the game is still running, so it sees what the game
    // has already written and not what it holds in memory.
    const auto startCount = [this] {
        return sdltest::runProgram(sdltest::hairballToolProgram(),
                                   {"store", "get", "appStartCount", "--store", work_.file("store.sqlite")})
            .output;
    };
    ASSERT_EQ(startCount(), "1\n");

    ASSERT_TRUE(sdltest::setWindowShown(display.display(), kTestContentTitle, false)) << program.output();
    // The background sequence must have run before the window is shown again; otherwise hiding and
    // showing could pass without the return that the test counts.
    ASSERT_TRUE(program.waitForOutput("----- applicationDidEnterBackground()")) << program.output();
    ASSERT_TRUE(sdltest::setWindowShown(display.display(), kTestContentTitle, true)) << program.output();
    // Coming back from the background counts a start.
    std::string count = startCount();
    // The count is written some time after the window is shown, so it is polled: up to 200 rounds
    // of 50 ms, plus the time the tool takes.
    for (int i = 0; i < 200 && count != "2\n"; ++i) {
        usleep(50000);
        count = startCount();
    }
    EXPECT_EQ(count, "2\n") << program.output();

    ASSERT_TRUE(sdltest::closeWindow(display.display(), kTestContentTitle));
    const auto result = program.wait(30);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(startCount(), "2\n") << "closing runs the background sequence only";
}

// The game's window as a desktop sees it: the game's name in the player's language, its icon and
// the desktop entry's class; it opens where it was left and is remembered there at exit.
TEST_F(HairballProgramTest, TheWindowHasTheGamesNameIconAndClassAndOpensWhereItWasLeft) {
    sdltest::VirtualDisplay display;
    ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
    const std::string placeFile = work_.file("config") + "/hairball/window.txt";
    // An output stream creates no folders, so the place file could not be written without this.
    fs::create_directories(fs::path(placeFile).parent_path());
    std::ofstream(placeFile) << "x 40\ny 30\nwidth 360\nheight 640\nfullscreen 0\n";
    // The build's own content (its strings and icon), with no --size, for a Chinese reader.
    auto env = windowedEnv(display);
    // For messages, LC_ALL goes before LC_MESSAGES, which goes before LANG. The first two are
    // emptied so that LANG decides, whatever the machine running the tests has set.
    env.insert({{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}});
    sdltest::RunningProgram program(sdltest::hairballProgram(), {"--store", work_.file("store.sqlite"), "--seed", "7"},
                                    env);
    sdltest::WindowFacts facts;
    bool found = false;
    for (int i = 0; i < 600 && !found; ++i) {
        usleep(50000);
        // The window is looked up by its Chinese title, so finding it at all is already the check
        // of the translated name.
        found = sdltest::describeWindow(display.display(), "毛毛球猫咪小屋", facts);
    }
    ASSERT_TRUE(found) << program.output();
    // An X11 window class has two parts, the instance and the class. Desktops match them against
    // the desktop entry, so both are checked.
    EXPECT_EQ(facts.className, "org.hairball.Hairball");
    EXPECT_EQ(facts.classClass, "org.hairball.Hairball");
    EXPECT_EQ(facts.iconWidth, 128);
    EXPECT_EQ(facts.iconHeight, 128);
    EXPECT_EQ(facts.x, 40);
    EXPECT_EQ(facts.y, 30);
    EXPECT_EQ(facts.width, 360);
    EXPECT_EQ(facts.height, 640);

    ASSERT_TRUE(sdltest::resizeWindow(display.display(), "毛毛球猫咪小屋", 450, 800));
    // The signal must wait until the game has taken in the new size, or it could save the old
    // 360x640 at exit.
    ASSERT_TRUE(program.waitForOutput("frame 450x800")) << program.output();
    program.sendSignal(SIGTERM);
    const auto result = program.wait(30);
    EXPECT_EQ(result.status, 0) << result.output;
    std::ifstream saved(placeFile);
    const std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // The whole text is compared: the position is as it was given, the size is the new one, and
    // the order of lines and the final newline are fixed too.
    EXPECT_EQ(text, "x 40\ny 30\nwidth 450\nheight 800\nfullscreen 0\n");
    EXPECT_FALSE(fs::exists(work_.file("window.txt"))) << "nothing of it beside the save";
}

// A 4K screen of 192 dpi shows the window at the same share of its height as a 1080p one does,
// not at 720 x 1280 pixels (59% of its height).
TEST_F(HairballProgramTest, AFirstWindowTakesTheSameShareOfAnyScreensHeight) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        SCOPED_TRACE(height);
        sdltest::VirtualDisplay display(width, height);
        ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
        const std::vector<std::string> args{"--data", content_.folder(), "--gallery", "--store",
                                            work_.file("store.sqlite")};  // no --size
        sdltest::RunningProgram program(sdltest::hairballProgram(), args, windowedEnv(display));
        ASSERT_TRUE(program.waitForOutput("gallery page")) << program.output();
        sdltest::WindowFacts facts;
        ASSERT_TRUE(sdltest::describeWindow(display.display(), kTestContentTitle, facts));
        // 1080 x 0.92 = 993.6 gives a height of 994, and 2160 x 0.92 = 1987.2 gives 1987. The
        // widths follow from the unrounded heights: 558.9 becomes 559 and 1117.8 becomes 1118.
        EXPECT_EQ(facts.height, int(std::lround(height * 0.92)));
        EXPECT_EQ(facts.width, int(std::lround(720 * height * 0.92 / 1280)));
        program.sendSignal(SIGTERM);
        // The window's place is saved at exit, so the program must have ended before the folder is
        // removed. Otherwise the second screen could open with the place remembered from the
        // first.
        EXPECT_EQ(program.wait(30).status, 0);
        fs::remove_all(work_.file("config"));  // each screen's first window
    }
}

// Played by hand with no display, the game would play the player's game unseen: it says so.
TEST_F(HairballProgramTest, WithoutADisplayOnlyAHeadlessOrScriptedRunPlays) {
    const std::map<std::string, std::string> noDisplay{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    // The plain arguments contain neither the headless option nor a script, which is the one
    // combination that has to be refused here.
    const auto refused = sdltest::runProgram(sdltest::hairballProgram(), baseArgs(), noDisplay, 30);
    EXPECT_EQ(refused.status, 1) << refused.output;
    EXPECT_NE(refused.output.find("there is no display"), std::string::npos) << refused.output;
    EXPECT_FALSE(fs::exists(work_.file("store.sqlite"))) << "the store was not touched";
}

TEST_F(HairballProgramTest, TerminationSignalsSaveAndExitCleanly) {
    // Left to their default action, these four signals would end the process with nothing saved.
    // Status 0 together with a saved game shows that each goes through the normal way out.
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        // Without this, the game saved in an earlier round would satisfy the check for a later
        // signal.
        fs::remove(work_.file("store.sqlite"));
        auto args = baseArgs();
        args.push_back("--headless");
        sdltest::RunningProgram program(sdltest::hairballProgram(), args, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
        ASSERT_TRUE(program.waitForOutput("gallery page")) << program.output();
        program.sendSignal(signal);
        const auto result = program.wait(30);
        EXPECT_EQ(result.status, 0) << result.output;
        const auto blobs =
            sdltest::runProgram(sdltest::hairballToolProgram(), {"store", "list", "--store", work_.file("store.sqlite")});
        EXPECT_NE(blobs.output.find("PASDV3"), std::string::npos) << "the game was saved:\n" << blobs.output;
    }
}

// The desktop host's files beside the store: one JSON object a line.
std::vector<nlohmann::json> jsonLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    // A file that does not exist gives an empty list, which the test with notifications off relies
    // on. A line that is not JSON stays in the list as a discarded value, so the counts still
    // include it.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

// Joins the three fields into one text for comparing; a missing field shows as a question mark.
// The line must be a JSON object, since value() throws on anything else.
std::string eventOf(const nlohmann::json& line) {
    return line.value("category", "?") + "/" + line.value("action", "?") + "/" + line.value("label", "?");
}

TEST_F(HairballProgramTest, PublisherEndingTheGameSavesAndExitsZero) {
    const std::string never = work_.file("never.png");
    // The screenshot line comes after the publisher's message and exists to leave a trace if the
    // script wrongly goes on.
    const auto result = runScript(writeScript("end.txt", "wait 0.2\npublisher 50\nscreenshot " + never + "\n"), true);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Application finish"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(never)) << "the session ended at the publisher's word";

    const auto analytics = jsonLines(work_.file("analytics.jsonl"));
    std::vector<std::string> events;
    for (const auto& line : analytics) events.push_back(eventOf(line));
    // This has to be a fatal check, because the third entry is read by its index just below.
    ASSERT_EQ(events.size(), 6u) << result.output;
    // The restart days count from a previous start of 0, so their label is today's day number.
    const std::string restartDays = "AppCount/RestartDays/" + analytics[2].value("label", "");
    // The space before each size is part of the label that is logged, not a slip in the expected
    // text.
    EXPECT_EQ(events, (std::vector<std::string>{"Language/FirstStart/zh-Hans", "AppCount/StartCount/1", restartDays, "Resolution/VisibleSize/ 720x1280",
                                                "Resolution/FrameSize/ 720x1280", "GameCount/TapCount/0"}))
        << "the launch events in order, then the background sequence's (which saves) before the end";
}

TEST_F(HairballProgramTest, GoingAwayLeavesOneComeBackReminderThreeDaysAhead) {
    ASSERT_EQ(runScript(writeScript("leave.txt", "wait 0.2\nbackground\n"), true).status, 0);
    const auto scheduled = jsonLines(work_.file("notifications.jsonl"));
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0]["id"], 0);
    const auto analytics = jsonLines(work_.file("analytics.jsonl"));
    ASSERT_FALSE(analytics.empty());
    // 259200 is 3 x 86400 seconds. It is measured from the last analytics line, written as the
    // game went away, and must match to the second.
    EXPECT_EQ(scheduled[0]["due"].get<std::int64_t>() - analytics.back()["time"].get<std::int64_t>(), 259200)
        << "three days after going away";

    // Back after a minute, away again at the session's end: still one reminder, from the last time.
    ASSERT_EQ(runScript(writeScript("back.txt", "wait 0.2\naway 60\nwait 0.2\n"), true).status, 0);
    // The second session must replace the reminder of the first: an added one would make two lines
    // here.
    const auto again = jsonLines(work_.file("notifications.jsonl"));
    ASSERT_EQ(again.size(), 1u);
    // At least 60 and not exactly, because real time also passes between the two runs on top of
    // the minute away.
    EXPECT_GE(again[0]["due"].get<std::int64_t>() - scheduled[0]["due"].get<std::int64_t>(), 60);
}

TEST_F(HairballProgramTest, WithNotificationsOffGoingAwaySchedulesNothing) {
    {
        testsupport::TestWorld world;
        // The game's own code writes the setting into the very file the program opens next. The
        // store has to be set before the data is set up and saved, and the block closes before the
        // program starts.
        engine::setKeyValueStore(engine::openPersistentStore(work_.file("store.sqlite")));
        initGameData();
        getGameData().setting.isNotification = false;
        ASSERT_TRUE(saveGameData());
    }
    ASSERT_EQ(runScript(writeScript("leave.txt", "wait 0.2\nbackground\n"), true).status, 0);
    // Holds both for an empty file and for one that was never made.
    EXPECT_TRUE(jsonLines(work_.file("notifications.jsonl")).empty());
    const auto analytics = jsonLines(work_.file("analytics.jsonl"));
    ASSERT_FALSE(analytics.empty());
    // The tap count is the last event of the background sequence, so finding it at the end rules
    // out that the reminder is missing merely because the sequence was skipped.
    EXPECT_EQ(eventOf(analytics.back()), "GameCount/TapCount/0") << "the background sequence still ran";
}

}  // namespace

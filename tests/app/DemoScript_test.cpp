// The built-in demonstration is a valid script whose screenshots run from the first page to the
// last, then show the game after a day away.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "programs/desktop/DemoProgress.h"
#include "programs/desktop/DemoScript.h"
#include "programs/desktop/Script.h"

namespace {

TEST(DemoScriptTest, ScreenshotsRunFromTheFirstPageToTheLast) {
    struct Case {
        int pages;
        std::vector<int> shownPages;  // the page of each screenshot before the one after being away
    };
    const Case cases[] = {
        {0, {0}},
        {1, {0}},
        {3, {0, 1, 2}},
        {12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {47, {0, 4, 8, 13, 17, 21, 25, 29, 33, 38, 42, 46}},
    };
    for (const auto& c : cases) {
        const auto script = app::parseScript(app::demoScript("/tmp/shots", c.pages));
        ASSERT_TRUE(script.ok()) << script.error;
        std::vector<int> shown;
        int page = 0, aways = 0, shotsAfterAway = 0;
        for (const auto& command : script.commands) {
            page += command.kind == app::ScriptCommandKind::Swipe || command.kind == app::ScriptCommandKind::Tap;
            aways += command.kind == app::ScriptCommandKind::Away;
            if (command.kind == app::ScriptCommandKind::Screenshot) {
                EXPECT_EQ(command.text.rfind("/tmp/shots/", 0), 0u) << command.text;
                if (aways == 0) {
                    shown.push_back(page);
                } else {
                    ++shotsAfterAway;
                }
            }
        }
        EXPECT_EQ(shown, c.shownPages) << c.pages << " pages";
        EXPECT_EQ(aways, 1);
        EXPECT_EQ(shotsAfterAway, 1);
        EXPECT_EQ(script.commands.back().kind, app::ScriptCommandKind::Quit);
    }
}

TEST(DemoScriptTest, TheGamesDemoTimesItsTapOnTheFirstDream) {
    struct Case {
        double appearTime;
        int screenshots;
    };
    for (const Case c : {Case{64.5, 7}, Case{120, 7}, Case{800, 5}}) {
        const auto script = app::parseScript(app::gameDemoScript("/tmp/shots", c.appearTime));
        ASSERT_TRUE(script.ok()) << script.error;
        int shots = 0, balloonTaps = 0;
        double elapsed = 0, tappedAt = -1;
        for (const auto& command : script.commands) {
            if (command.kind == app::ScriptCommandKind::Wait) elapsed += command.seconds;
            if (command.kind == app::ScriptCommandKind::Screenshot) ++shots;
            if (command.kind == app::ScriptCommandKind::TapNode && command.text == "balloon_1") {
                ++balloonTaps;
                tappedAt = elapsed;
                EXPECT_TRUE(command.ifShown);
            }
        }
        EXPECT_EQ(shots, c.screenshots) << c.appearTime;
        if (c.screenshots == 7) {
            // The scene comes after the logo's second; the balloon has risen half a second after
            // the appear time and waits 30 s.
            EXPECT_EQ(balloonTaps, 1);
            EXPECT_GT(tappedAt, 1.0 + c.appearTime + 0.5);
            EXPECT_LT(tappedAt, 1.0 + c.appearTime + 30);
        } else {
            EXPECT_EQ(balloonTaps, 0) << "a dream far away is left out";
        }
        EXPECT_EQ(script.commands.back().kind, app::ScriptCommandKind::Quit);
    }
}


// The folder is named only after its first screenshot was written, every screenshot is told with
// its place among them, and a long wait before it runs (a short one is not).
TEST(DemoProgressTest, TellsEachScreenshotAfterItIsTaken) {
    const auto script = app::parseScript("wait 1\nscreenshot /d/01.png\nwait 40\nscreenshot /d/02.png\nquit\n");
    ASSERT_TRUE(script.ok()) << script.error;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    app::DemoProgress progress("/d", script.commands, out);
    std::vector<std::string> told;
    const auto read = [&] {
        std::string text(4096, '\0');
        std::rewind(out);
        text.resize(std::fread(text.data(), 1, text.size(), out));
        return text;
    };
    for (const auto& command : script.commands) {
        progress.beforeCommand(command);
        told.push_back(read());
    }
    std::fclose(out);
    const std::string start = "hairball: playing the demonstration headless (2 screenshots to take)\n";
    EXPECT_EQ(told[1], start);  // the first screenshot is about to be taken: nothing in the folder yet
    EXPECT_EQ(told[2], start + "hairball: demo screenshots in /d\nhairball: demo screenshot 1 of 2: /d/01.png\n" +
                           "hairball: demo: playing 40 s of the game before the next screenshot\n");
    EXPECT_EQ(told[4], told[2] + "hairball: demo screenshot 2 of 2: /d/02.png\n");
}

TEST(DemoProgressTest, SaysNothingOutsideTheDemonstration) {
    const auto script = app::parseScript("screenshot a.png\nquit\n");
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    app::DemoProgress progress("", script.commands, out);
    for (const auto& command : script.commands) progress.beforeCommand(command);
    EXPECT_EQ(std::ftell(out), 0);
    std::fclose(out);
}

}  // namespace

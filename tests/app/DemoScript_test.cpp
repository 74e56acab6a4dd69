// The built-in demonstration is a valid script whose screenshots run from the first page to the
// last, then show the game after a day away.

#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/DemoScript.h"
#include "app/desktop/Script.h"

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

}  // namespace

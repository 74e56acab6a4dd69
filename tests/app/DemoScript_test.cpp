// The built-in demonstration is a valid script that spreads its screenshots over the pages.

#include <gtest/gtest.h>

#include "app/desktop/DemoScript.h"
#include "app/desktop/Script.h"

namespace {

TEST(DemoScriptTest, ParsesAndSpreadsItsScreenshotsOverThePages) {
    struct Case {
        int pages;
        int screenshots;  // pages shown, then one after being away
        int turns;
    };
    const Case cases[] = {{0, 2, 0}, {1, 2, 0}, {3, 4, 2}, {12, 13, 11}, {47, 13, 33}};
    for (const auto& c : cases) {
        const auto script = app::parseScript(app::demoScript("/tmp/shots", c.pages));
        ASSERT_TRUE(script.ok()) << script.error;
        int screenshots = 0, turns = 0, aways = 0;
        for (const auto& command : script.commands) {
            if (command.kind == app::ScriptCommandKind::Screenshot) {
                ++screenshots;
                EXPECT_EQ(command.text.rfind("/tmp/shots/", 0), 0u) << command.text;
            }
            turns += command.kind == app::ScriptCommandKind::Swipe || command.kind == app::ScriptCommandKind::Tap;
            aways += command.kind == app::ScriptCommandKind::Away;
        }
        EXPECT_EQ(screenshots, c.screenshots) << c.pages << " pages";
        EXPECT_EQ(turns, c.turns) << c.pages << " pages";
        EXPECT_LT(turns, std::max(c.pages, 1)) << "never round to the first page again";
        EXPECT_EQ(aways, 1);
        EXPECT_EQ(script.commands.back().kind, app::ScriptCommandKind::Quit);
    }
}

}  // namespace

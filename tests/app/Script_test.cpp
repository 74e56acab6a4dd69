// Scripted sessions: what each line means, and how bad lines are reported.

#include <gtest/gtest.h>

#include "programs/desktop/Script.h"

namespace {

using app::parseScript;
using K = app::ScriptCommandKind;

// One script carries a command on most lines, along with things that must not disturb the reading:
// a whole-line comment, a trailing comment, an empty line, a carriage return before a newline, a
// leading tab and a last line without a newline. Commands keep the order of the script, so the
// indexes below follow the lines that hold one.
TEST(ScriptTest, ReadsEveryCommandWithItsLine) {
    const auto result = parseScript(
        "# a session\n"
        "wait 1.5\n"
        "tap 360 640   # the cat\n"
        "tap-node button_menu\n"
        "\n"
        "swipe 100 200 600 200 0.5\r\n"
        "hold 10 20 2\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "away 86400\n"
        "screenshot out/room.png\n"
        "dump-state out/state.json\n"
        "dump-save out/save.json\n"
        "expect-node cat_menu visible\n"
        "\texpect-node popup hidden\n"
        "quit");
    // This and the count are ASSERTs because the checks below index into commands, and a failed
    // parse leaves that list empty.
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 15u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].kind, K::Tap);
    EXPECT_FLOAT_EQ(c[1].x1, 360);
    EXPECT_FLOAT_EQ(c[1].y1, 640);
    EXPECT_EQ(c[2].kind, K::TapNode);
    EXPECT_EQ(c[2].text, "button_menu");
    EXPECT_EQ(c[3].kind, K::Swipe);
    EXPECT_EQ(c[3].line, 6);
    EXPECT_FLOAT_EQ(c[3].x2, 600);
    EXPECT_FLOAT_EQ(c[3].y2, 200);
    // This line ends in a carriage return and a newline; the carriage return must not stick to the
    // last number and make it unreadable.
    EXPECT_DOUBLE_EQ(c[3].seconds, 0.5);
    EXPECT_EQ(c[4].kind, K::Hold);
    EXPECT_DOUBLE_EQ(c[4].seconds, 2);
    EXPECT_EQ(c[5].kind, K::KeyBack);
    EXPECT_EQ(c[6].kind, K::Background);
    EXPECT_EQ(c[7].kind, K::Foreground);
    EXPECT_EQ(c[8].kind, K::Away);
    // A whole day is more than the 3600 seconds that wait, hold and swipe accept; away has a limit
    // of its own, 100 years.
    EXPECT_DOUBLE_EQ(c[8].seconds, 86400);
    EXPECT_EQ(c[9].kind, K::Screenshot);
    EXPECT_EQ(c[9].text, "out/room.png");
    EXPECT_EQ(c[10].kind, K::DumpState);
    EXPECT_EQ(c[11].kind, K::DumpSave);
    EXPECT_EQ(c[11].text, "out/save.json");
    EXPECT_EQ(c[12].kind, K::ExpectNode);
    EXPECT_TRUE(c[12].visible);
    // The line of this command starts with a tab, so leading blanks must be dropped before the
    // command word is looked up.
    EXPECT_FALSE(c[13].visible);
    EXPECT_EQ(c[14].kind, K::Quit);
    EXPECT_EQ(c[14].line, 17);
}

// Covers the optional words and the comparisons. A # with a digit after it is an ordinal, while
// "#the third" is a comment, so the third line yields ordinal 3 and no further words.
TEST(ScriptTest, ReadsTheAcceptanceCommands) {
    const auto result = parseScript(
        "tap-node button_ok #2 if-shown\n"
        "tap-node popup if-shown\n"
        "tap-node item #3 #the third\n"
        "expect-state rules.tapHairballStock <= 200\n"
        "expect-state hairball > 123456789012345678901234567890\n"
        "count-nodes kedama != 0\n"
        "describe-room\n"
        "expect-text text_value #2 >= 1,980\n"
        "expect-text text_name == 团子\n"
        "expect-text text_version == Ver.   0.1.0  # spaces between words count as one\n"
        "expect-text shop_timer_0 ==\n"
        "expect-contrast 4.5\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 12u);
    const auto& c = result.commands;
    EXPECT_EQ(c[0].kind, K::TapNode);
    EXPECT_EQ(c[0].text, "button_ok");
    EXPECT_EQ(c[0].ordinal, 2);
    EXPECT_TRUE(c[0].ifShown);
    // Without #N the ordinal stays 0. A script cannot write that value itself, since #0 is
    // refused, so 0 reliably means that no ordinal was given.
    EXPECT_EQ(c[1].ordinal, 0);
    EXPECT_TRUE(c[1].ifShown);
    EXPECT_EQ(c[2].ordinal, 3);
    EXPECT_FALSE(c[2].ifShown);
    EXPECT_EQ(c[3].kind, K::ExpectState);
    EXPECT_EQ(c[3].text, "rules.tapHairballStock");
    EXPECT_EQ(c[3].comparison, app::Comparison::LessEqual);
    EXPECT_EQ(c[3].value, "200");
    EXPECT_EQ(c[4].comparison, app::Comparison::Greater);
    // The value stays text: these 30 digits do not fit a 64-bit integer, and converting them
    // during parsing would lose the number.
    EXPECT_EQ(c[4].value, "123456789012345678901234567890");
    EXPECT_EQ(c[5].kind, K::CountNodes);
    EXPECT_EQ(c[5].comparison, app::Comparison::NotEqual);
    // Unlike the value of expect-state, the count is converted while parsing, which is why "many"
    // and -1 are refused as malformed lines.
    EXPECT_EQ(c[5].count, 0);
    EXPECT_EQ(c[6].kind, K::DescribeRoom);
    EXPECT_EQ(c[7].kind, K::ExpectText);
    EXPECT_EQ(c[7].text, "text_value");
    EXPECT_EQ(c[7].ordinal, 2);
    EXPECT_EQ(c[7].comparison, app::Comparison::GreaterEqual);
    EXPECT_EQ(c[7].value, "1,980");
    EXPECT_EQ(c[8].ordinal, 0) << "the topmost";
    EXPECT_EQ(c[8].comparison, app::Comparison::Equal);
    EXPECT_EQ(c[8].value, "团子");
    EXPECT_EQ(c[9].text, "text_version");
    // The three spaces inside the text become one, and the trailing comment goes together with the
    // spaces before it.
    EXPECT_EQ(c[9].value, "Ver. 0.1.0");
    EXPECT_EQ(c[10].text, "shop_timer_0");
    // Nothing after the operator is a valid empty text for expect-text, whereas expect-state with
    // the same gap is an error.
    EXPECT_EQ(c[10].value, "") << "no text: the node shows none";
    EXPECT_EQ(c[11].kind, K::ExpectContrast);
    // Exact equality is enough here because 4.5 has an exact binary form.
    EXPECT_EQ(c[11].ratio, 4.5);
}

// Negative codes are accepted; fractions, words and numbers too large for the code are refused
// among the malformed lines below.
TEST(ScriptTest, PublisherCommandCarriesAnyWholeCode) {
    const auto result = parseScript("publisher 50\npublisher -3\npublisher 12345\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 3u);
    EXPECT_EQ(result.commands[0].kind, K::Publisher);
    EXPECT_EQ(result.commands[0].code, 50);
    EXPECT_EQ(result.commands[1].code, -3);
    EXPECT_EQ(result.commands[2].code, 12345);
}

TEST(ScriptTest, ClockStepTakesADateSetEitherWay) {
    const auto result = parseScript("clock-step -86400\nclock-step 31536000.5\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 2u);
    EXPECT_EQ(result.commands[0].kind, K::ClockStep);
    EXPECT_DOUBLE_EQ(result.commands[0].seconds, -86400);
    EXPECT_DOUBLE_EQ(result.commands[1].seconds, 31536000.5);
}

TEST(ScriptTest, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
    // The UTF-8 mark is the three bytes EF BB BF; left in place, they would become part of the
    // first word and make the command unknown. The last escape may touch "wait" only because w is
    // no hex digit: a word such as "away" would have its first letter read into the escape.
    const auto result = parseScript("\xEF\xBB\xBFwait 2\n");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 1u);
    EXPECT_EQ(result.commands[0].kind, K::Wait);
    EXPECT_EQ(parseScript("wait 1\n\xEF\xBB\xBFwait 2").errorLine, 2) << "only at the start";
}

// A script with nothing to run is a success, not an error, and a comment may be indented.
TEST(ScriptTest, EmptyAndCommentOnlyScriptsHaveNoCommands) {
    for (const char* text : {"", "\n\n", "# nothing\n   # still nothing", "\r\n"}) {
        const auto result = parseScript(text);
        EXPECT_TRUE(result.ok()) << text;
        EXPECT_TRUE(result.commands.empty()) << text;
    }
}

// Each case is parsed alone and must fail with the given line and message. The cases also fix
// which complaint wins: a wrong number of words gives the usage text ("wait 1 2"), then a word
// that is no number is named as such ("wait soon"), and only a readable number is checked against
// its range ("wait -1").
TEST(ScriptTest, MalformedLinesStopWithTheirNumber) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    // Spellings that C's own number reading accepts, such as nan, inf and 0x10, count as no
    // numbers here. The limits are probed from just outside: 3600.5 against 3600, and 3153600001
    // against 100 years of 365 days, which is 100 * 365 * 86400 = 3153600000 seconds.
    const Case cases[] = {
        {"jump 1", 1, "unknown command \"jump\""},
        {"wait 1\nwait", 2, "expected \"wait SECONDS\""},
        {"wait 1 2", 1, "expected \"wait SECONDS\""},
        {"wait soon", 1, "with numbers"},
        {"wait -1", 1, "seconds must be"},
        {"wait nan", 1, "with numbers"},
        {"away inf", 1, "with numbers"},
        {"wait 0x10", 1, "with numbers"},
        {"clock-step -4000000000", 1, "within 100 years"},
        {"clock-step", 1, "expected \"clock-step SECONDS\""},
        {"away 0x1p20", 1, "with numbers"},
        {"tap 1", 1, "expected \"tap X Y\""},
        {"tap 1 2x", 1, "with numbers"},
        {"#ok\n\nswipe 1 2 3 4", 3, "expected \"swipe X1 Y1 X2 Y2 SECONDS\""},
        {"swipe 1 2 3 4 -0.5", 1, "seconds must be"},
        {"wait 3600.5", 1, "from 0 to 3600"},
        {"hold 1 2 86400", 1, "from 0 to 3600"},
        {"swipe 1 2 3 4 1e9", 1, "from 0 to 3600"},
        {"away 3153600001", 1, "from 0 to 100 years"},
        {"hold 1 2", 1, "expected \"hold X Y SECONDS\""},
        {"key", 1, "expected \"key back\""},
        {"key home", 1, "unknown key \"home\""},
        {"tap-node", 1, "expected \"tap-node NAME [#N] [if-shown]\""},
        {"tap-node a #1 if-shown extra", 1, "expected \"tap-node NAME [#N] [if-shown]\""},
        {"tap-node a #0", 1, "N a whole number from 1"},
        {"wait 1 #2", 1, "expected \"wait SECONDS\""},
        {"tap-node a #1 #2", 1, "expected \"#N\" or \"if-shown\""},
        {"tap-node a shown", 1, "expected \"#N\" or \"if-shown\""},
        {"expect-state hairball > ", 1, "expected \"expect-state FIELD OP VALUE\""},
        {"expect-state hairball => 3", 1, "expected one of == != < <= > >="},
        {"expect-text text_value", 1, "expected \"expect-text NAME [#N] OP [TEXT...]\""},
        {"expect-text text_value #1", 1, "expected \"expect-text NAME [#N] OP [TEXT...]\""},
        {"expect-text text_value #0 == 3", 1, "N a whole number from 1"},
        {"expect-text text_value 1 == 3", 1, "expected one of == != < <= > >="},
        {"expect-text text_value #1 is 3", 1, "expected one of == != < <= > >="},
        {"expect-text text_value is 3", 1, "expected one of == != < <= > >="},
        {"count-nodes kedama == many", 1, "expected a count"},
        {"count-nodes kedama == -1", 1, "expected a count"},
        {"describe-room now", 1, "expected \"describe-room\""},
        {"expect-contrast", 1, "expected \"expect-contrast RATIO\""},
        {"expect-contrast 30", 1, "expected a contrast ratio from 1 to 21"},
        {"expect-contrast high", 1, "expected a contrast ratio from 1 to 21"},
        {"screenshot", 1, "expected \"screenshot FILE\""},
        {"dump-state a b", 1, "expected \"dump-state FILE\""},
        {"dump-save", 1, "expected \"dump-save FILE\""},
        {"expect-node cat", 1, "expected \"expect-node NAME visible|hidden\""},
        {"expect-node cat shown", 1, "expected \"visible\" or \"hidden\""},
        {"expect-text", 1, "expected \"expect-text NAME [#N] OP [TEXT...]\""},
        {"quit now", 1, "expected \"quit\""},
        {"publisher", 1, "expected \"publisher CODE\""},
        {"publisher 4.5", 1, "with a whole number"},
        {"publisher ten", 1, "with a whole number"},
        {"publisher 99999999999", 1, "with a whole number"},
        {"background 3", 1, "expected \"background\""},
        {"Wait 1", 1, "unknown command \"Wait\""},
    };
    for (const auto& c : cases) {
        const auto result = parseScript(c.script);
        EXPECT_FALSE(result.ok()) << c.script;
        EXPECT_EQ(result.errorLine, c.line) << c.script;
        EXPECT_NE(result.error.find("line " + std::to_string(c.line) + ": "), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.message), std::string::npos)
            << "script: " << c.script << "\nexpected: " << c.message << "\ngot: " << result.error;
        // The case with "wait 1" before a bare "wait" has a good first line, so this also shows
        // that commands read before the bad line are dropped.
        EXPECT_TRUE(result.commands.empty()) << "a bad script runs nothing";
    }
}

}  // namespace

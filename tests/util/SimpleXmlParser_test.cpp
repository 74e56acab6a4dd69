/*
 * Checks the XML parser's lookup helpers, its walk over sibling records and its handling of bad
 * input. Text or a file is loaded into a parser, then values are read from its root through
 * elements that may be null. A null element can be asked for anything and answers with defaults,
 * so lookups can be chained without a check at each step. A failed load returns false, logs an
 * error and leaves no root.
 */
#include "util/SimpleXmlParser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "testsupport/TestWorld.h"

namespace {

using util::SimpleXmlParser;

// The errors logged in a test world of its own while it lives.
class ErrorLog {
public:
    // Builds a new list from the world's log at each call, keeping just the entries of error
    // level.
    std::vector<std::string> errors() const {
        std::vector<std::string> found;
        for (const auto& entry : world_.log().entries()) {
            if (entry.level == engine::LogLevel::Error) found.push_back(entry.message);
        }
        return found;
    }

private:
    // Each ErrorLog brings a world with its own log, so it must be created before the call whose
    // errors are wanted.
    testsupport::TestWorld world_;
};

constexpr const char* kTable =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<data>\n"
    "  <cat>\n"
    "    <index> 12 </index>\n"
    "    <displayName>  Tama &amp; Mike  </displayName>\n"
    "    <empty></empty>\n"
    "    <negative>-40 cats</negative>\n"
    "    <words>many</words>\n"
    "    <huge>99999999999999</huge>\n"
    "    <index>13</index>\n"
    "  </cat>\n"
    "</data>\n";

TEST(SimpleXmlParserValues, TakeTheFirstNamedChildsText) {
    SimpleXmlParser parser;
    ASSERT_TRUE(parser.loadXmlText(kTable, "table"));
    const util::XmlElement cat = SimpleXmlParser::getChildElement(parser.getRootElement(), "cat");
    ASSERT_TRUE(cat);

    struct IntCase {
        const char* name;
        int expected;
    };
    // Spaces before a number are skipped and reading stops at the first character that is not part
    // of it: "-40 cats" gives -40. Text without a number gives 0, not the default; the default -7
    // is for a missing or empty element. A number too large for an int stops at the largest one.
    // Of the two index elements the first counts.
    for (const IntCase& c : {IntCase{"index", 12}, IntCase{"negative", -40}, IntCase{"words", 0},
                             IntCase{"empty", -7}, IntCase{"missing", -7}, IntCase{"huge", 2147483647},
                             IntCase{"displayName", 0}}) {
        EXPECT_EQ(SimpleXmlParser::getInt(cat, c.name, -7), c.expected) << "key " << c.name;
    }
    // Strings keep their surrounding spaces, and the entity is decoded to a plain ampersand.
    EXPECT_EQ(SimpleXmlParser::getString(cat, "displayName", "none"), "  Tama & Mike  ");
    EXPECT_EQ(SimpleXmlParser::getString(cat, "index", "none"), " 12 ");
    EXPECT_EQ(SimpleXmlParser::getString(cat, "empty", "none"), "none");
    EXPECT_EQ(SimpleXmlParser::getString(cat, "missing", "none"), "none");
}

TEST(SimpleXmlParserValues, NullElementsGiveDefaults) {
    // A default-made element stands for "not found", the same state a failed lookup returns.
    const util::XmlElement none;
    EXPECT_FALSE(SimpleXmlParser::getChildElement(none, "cat"));
    EXPECT_EQ(SimpleXmlParser::getInt(none, "index", 5), 5);
    EXPECT_EQ(SimpleXmlParser::getString(none, "index", "x"), "x");
    EXPECT_FALSE(none.child());
    EXPECT_FALSE(none.nextSibling());
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.line(), 0);
}

TEST(SimpleXmlParserValues, RecordsAreWalkedChildBySibling) {
    SimpleXmlParser parser;
    ASSERT_TRUE(parser.loadXmlText("<data>\n<filter><index>1</index></filter>\n<note>n</note>\n"
                                   "<filter><index>2</index></filter>\n</data>",
                                   "walk"));
    std::vector<std::string> seen;
    for (util::XmlElement e = parser.getRootElement().child(); e; e = e.nextSibling()) {
        seen.push_back(e.name() + "@" + std::to_string(e.line()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"filter@2", "note@3", "filter@4"}));
    std::vector<int> indices;
    // With a name the same walk steps over the note between the two filters.
    for (util::XmlElement e = parser.getRootElement().child("filter"); e; e = e.nextSibling("filter")) {
        indices.push_back(SimpleXmlParser::getInt(e, "index", -1));
    }
    EXPECT_EQ(indices, (std::vector<int>{1, 2}));
    EXPECT_EQ(parser.getRootElement().child("note").text(), "n");
}

TEST(SimpleXmlParserErrors, MalformedOrEmptyTextLeavesAnEmptyDocumentAndLogs) {
    struct Case {
        const char* name;
        const char* text;
    };
    for (const Case& c : {Case{"empty", ""}, Case{"malformed", "<data><cat><index>1</index></data>"},
                          Case{"no root", "<?xml version=\"1.0\"?>"}}) {
        SimpleXmlParser parser;
        // A good table is loaded first, so that a failed load has an old document to clear.
        ASSERT_TRUE(parser.loadXmlText(kTable, "good"));
        // Created after the good load and anew for each case, so the count of one belongs to the
        // failing call alone.
        ErrorLog log;
        EXPECT_FALSE(parser.loadXmlText(c.text, c.name)) << c.name;
        EXPECT_FALSE(parser.getRootElement()) << c.name << ": the old document is gone, no partial one";
        ASSERT_EQ(log.errors().size(), 1u) << c.name;
        EXPECT_NE(log.errors()[0].find(c.name), std::string::npos) << log.errors()[0];
        // The chained lookup on the missing root falls through to the default instead of crashing.
        EXPECT_EQ(SimpleXmlParser::getInt(SimpleXmlParser::getChildElement(parser.getRootElement(), "cat"), "index", 3),
                  3);
    }
}

TEST(SimpleXmlParserErrors, WithoutADirectorNothingIsRead) {
    SimpleXmlParser parser;
    ErrorLog log;
    // The overload without a FileUtils argument has no file access to use here, so it fails with a
    // single error and an empty document.
    EXPECT_FALSE(parser.loadXml("setting/zh-Hans/cat_param.xml"));
    EXPECT_FALSE(parser.getRootElement());
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST(SimpleXmlParserFiles, ReadsATableThroughTheFileUtilities) {
    engine::FileUtils files;
    // The paths below are relative and are looked up under this directory.
    files.setSearchPaths({HB_TEST_DATA_DIR});
    SimpleXmlParser parser;
    ASSERT_TRUE(parser.loadXml("setting/sample_param.xml", files));
    const util::XmlElement cat = SimpleXmlParser::getChildElement(parser.getRootElement(), "cat");
    EXPECT_EQ(SimpleXmlParser::getInt(cat, "index", -1), 3);
    EXPECT_EQ(SimpleXmlParser::getString(cat, "iconFileName", ""), "cat_icon_03.png");

    // The parser still holds the sample table when the first bad path is tried, so the root check
    // also shows that a failed file load clears it. The check asks for at least one error, not for
    // an exact count.
    for (const char* path : {"setting/missing_param.xml", "setting/broken_param.xml"}) {
        ErrorLog log;
        EXPECT_FALSE(parser.loadXml(path, files)) << path;
        EXPECT_FALSE(parser.getRootElement()) << path;
        EXPECT_FALSE(log.errors().empty()) << path;
    }
}

}  // namespace

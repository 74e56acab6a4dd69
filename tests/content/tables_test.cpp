// The parameter tables hold the rows and keys their readers take, in the order they rely on,
// with pictures that exist and formats that print; the cats' animation tables always find an
// animation, and only animations their cat's layout has.

#include <gtest/gtest.h>

#include <set>

#include "engine/layout/LayoutLoader.h"
#include "support/ContentEngine.h"
#include "support/ContentManifest.h"
#include "util/SimpleXmlParser.h"

namespace content_test {
namespace {

using Element = util::XmlElement;
using util::SimpleXmlParser;

// A printf format that takes exactly one floating-point value (and may hold "%%").
bool takesOneFloat(const std::string& format) {
    // Two counts are kept because both ways of being wrong matter: "%.1f %.1f" gives 2 conversions
    // and 2 floats, "%d" gives 1 conversion and 0 floats, and only 1 and 1 passes.
    int conversions = 0, floats = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // Moves onto the character after the percent sign. A format that ends there, such as
        // "50%", is refused outright.
        if (++i >= format.size()) return false;
        // "%%" prints a percent sign and takes no argument, so it is not counted. i already stands
        // on the second sign, and the loop's own step moves past it, so it cannot start another
        // conversion.
        if (format[i] == '%') continue;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos) ++i;
        while (i < format.size() && (std::isdigit(static_cast<unsigned char>(format[i])) || format[i] == '.')) ++i;
        // Flags, width and precision have been skipped by now; a format such as "%5." ends before
        // its conversion letter and is refused.
        if (i >= format.size()) return false;
        ++conversions;
        // Length modifiers and "*" are not skipped, so they are taken for the conversion letter
        // itself: "%lf" counts as one conversion that is no float and is refused.
        if (std::string_view("fFeEgGaA").find(format[i]) != std::string_view::npos) ++floats;
    }
    // For "+%.2f%%" the f makes both counts 1 and the "%%" adds nothing, so the result is true.
    // Text without any conversion leaves both at 0 and fails.
    return conversions == 1 && floats == 1;
}

TEST(ContentTableFormats, OneFloatFormatsAreRecognised) {
    struct Case {
        const char* format;
        bool expected;
    };
    const Case cases[] = {{"+%.2f%%", true}, {"%5.1f", true}, {"%g", true},    {"%d", false},
                          {"%.1f %.1f", false}, {"no value", false}, {"%s", false}, {"50%", false}};
    for (const Case& c : cases) EXPECT_EQ(takesOneFloat(c.format), c.expected) << c.format;
}

class ContentTables : public ContentEngineTest {};

TEST_F(ContentTables, RowsAndKeysAreCompleteAndInOrder) {
    // Each manifest entry says what its table must hold. The "dict", "percent", "fileKeys" and
    // "floatFormatKeys" parts are optional, while "rows" and "keys" are read for every table. An
    // ASSERT ends the whole test, so tables after an unreadable one go unchecked; an EXPECT
    // reports and goes on.
    for (const auto& [path, entry] : manifest()["tables"].items()) {
        SimpleXmlParser parser;
        ASSERT_TRUE(parser.loadXml(path, files())) << path;
        const Element root = parser.getRootElement();
        ASSERT_TRUE(root) << path;
        if (entry.contains("dict")) {
            const Element dict = SimpleXmlParser::getChildElement(root, "dict");
            ASSERT_TRUE(dict) << path << " has no dict";
            for (const auto& key : entry["dict"]) {
                // The default is the empty string, so a key that is missing and a key with an
                // empty value fail alike.
                EXPECT_FALSE(SimpleXmlParser::getString(dict, key.get<std::string>().c_str(), "").empty())
                    << path << ": dict lacks " << key;
            }
            for (const auto& key : entry.value("percent", nlohmann::json::array())) {
                // The default of -1 lies outside 0 to 100, so a missing percentage fails the range
                // check below as well.
                const int value = SimpleXmlParser::getInt(dict, key.get<std::string>().c_str(), -1);
                EXPECT_TRUE(value >= 0 && value <= 100) << path << ": " << key << " is " << value;
            }
        }
        // rows run from the first "filter" to the last child element, whatever their names
        std::vector<Element> rows;
        // Only the search for the first row goes by name; nextSibling() then steps to whatever
        // element follows. A stranger among the rows is reported here and still kept, so its index
        // and keys are checked like those of a row.
        for (Element e = SimpleXmlParser::getChildElement(root, "filter"); e; e = e.nextSibling()) {
            EXPECT_EQ(e.name(), "filter") << path << ": a non-row element among the rows (line " << e.line() << ")";
            rows.push_back(e);
        }
        const auto& rowEntry = entry["rows"];
        // A table is pinned down either by the exact indices of its rows or, without "indices", by
        // a smallest number of rows.
        if (rowEntry.contains("indices")) {
            std::vector<int> expected;
            // The manifest gives the indices without braces; they are added to make a pattern that
            // expandPattern() can spread out. Every resulting piece must start with a number, or
            // std::stoi throws.
            for (const std::string& i : expandPattern("{" + rowEntry["indices"].get<std::string>() + "}")) expected.push_back(std::stoi(i));
            std::vector<int> got;
            // A row without an index is recorded as -1, so it spoils the comparison instead of
            // dropping out unnoticed.
            for (const Element row : rows) got.push_back(SimpleXmlParser::getInt(row, "index", -1));
            if (rowEntry["inOrder"].get<bool>()) {
                EXPECT_EQ(got, expected) << path << ": rows must come in index order";
            } else {
                // Only the rows found are sorted, so the manifest has to list its indices in
                // ascending order. Comparing whole vectors also catches duplicates: 0, 1, 1 does
                // not equal 0, 1, 2.
                std::sort(got.begin(), got.end());
                EXPECT_EQ(got, expected) << path << ": each index once";
            }
        } else {
            EXPECT_GE(rows.size(), rowEntry["minCount"].get<std::size_t>()) << path;
        }
        for (const Element row : rows) {
            for (const auto& key : entry["keys"]) {
                EXPECT_FALSE(SimpleXmlParser::getString(row, key.get<std::string>().c_str(), "").empty())
                    << path << " line " << row.line() << ": no " << key;
            }
            for (const auto& key : entry.value("fileKeys", nlohmann::json::array())) {
                const std::string file = SimpleXmlParser::getString(row, key.get<std::string>().c_str(), "");
                EXPECT_TRUE(files().isFileExist(file)) << path << " line " << row.line() << ": " << key << " "
                                                       << file << " is missing";
            }
            for (const auto& key : entry.value("floatFormatKeys", nlohmann::json::array())) {
                const std::string format = SimpleXmlParser::getString(row, key.get<std::string>().c_str(), "");
                // A missing format is read as empty text, which has no conversion, so it fails
                // here too.
                EXPECT_TRUE(takesOneFloat(format)) << path << " line " << row.line() << ": " << key << " \""
                                                   << format << "\" must take one floating-point value";
            }
        }
    }
    EXPECT_TRUE(takeComplaints().empty());
}

// Rates are cut from 100 downward, so a list whose rates do not add up to exactly 100 either
// leaves some draws without an entry or has entries no draw can reach.
int rateSum(const Element first, const char* rateKey, int defaultRate) {
    // Adds up first and all its later siblings, whatever their names; an element without the rate
    // counts as defaultRate. With a default of 1, rates of 60 and 39 and one entry without a rate
    // make 100.
    int sum = 0;
    for (Element e = first; e; e = e.nextSibling()) sum += SimpleXmlParser::getInt(e, rateKey, defaultRate);
    return sum;
}

// Checks the lists of one table against the animations of one cat. Problems are recorded as
// non-fatal failures, so one run reports everything wrong in a table.
class AnimationTableChecker {
public:
    AnimationTableChecker(std::string table, const engine::layout::Timeline& timeline)
        : table_(std::move(table)), timeline_(timeline) {}

    void checkAnimation(const std::string& name, int line) const {
        EXPECT_TRUE(timeline_.hasAnimation(name)) << table_ << " line " << line << ": the cat has no animation " << name;
    }

    // Returns the number of entries of the list.
    int checkList(const Element list, bool drawn) const {
        // An empty list is a failure in itself and returns 0, which also fails the caller's
        // minimum for the start list.
        const Element first = SimpleXmlParser::getChildElement(list, "animInfo");
        if (!first) {
            ADD_FAILURE() << table_ << ": an AnimInfoList without animInfo";
            return 0;
        }
        // Rates matter only where an entry is drawn by chance. The start list is not drawn, so its
        // caller passes false and its rates are left alone.
        if (drawn) {
            EXPECT_EQ(rateSum(first, "animInfoRate", 1), 100) << table_ << " line " << list.line();
        }
        int count = 0;
        // The count goes up in the loop's step, which continue also reaches, so an animInfo
        // without anim is still counted.
        for (Element info = first; info; info = info.nextSibling(), ++count) {
            const Element anim = SimpleXmlParser::getChildElement(info, "anim");
            if (!anim) {
                ADD_FAILURE() << table_ << " line " << info.line() << ": animInfo without anim";
                continue;
            }
            // An anim without a rate counts as 0 here, not 1 as for animInfo, so even a lone anim
            // must state its 100.
            EXPECT_EQ(rateSum(anim, "rate", 0), 100) << table_ << " line " << info.line() << ": anim rates";
            for (Element a = anim; a; a = a.nextSibling()) checkAnimation(SimpleXmlParser::getString(a, "name", ""), a.line());
            // These two names are optional: an empty one is skipped, whereas the name of an anim
            // is looked up even when it is empty.
            for (const char* key : {"inAnimName", "outAnimName"}) {
                const std::string name = SimpleXmlParser::getString(info, key, "");
                if (!name.empty()) checkAnimation(name, info.line());
            }
        }
        return count;
    }

private:
    std::string table_;
    // Held by reference, so the loaded layout must outlive the checker.
    const engine::layout::Timeline& timeline_;
};

TEST_F(ContentTables, CatAnimationTablesAlwaysFindAnAnimationOfTheirCat) {
    for (const auto& [tablePattern, layoutPattern] : manifest()["animationTables"].items()) {
        // One manifest line can stand for several cats: expandPair() turns the two patterns into
        // pairs of a table and the layout it is checked against.
        for (const auto& [table, layout] : expandPair(tablePattern, layoutPattern.get<std::string>())) {
            engine::layout::LoadedLayout cat = engine::layout::loadLayout(layout);
            ASSERT_TRUE(cat) << layout;
            SimpleXmlParser parser;
            ASSERT_TRUE(parser.loadXml(table, files())) << table;
            // the root element's first child is the document element holding the lists
            const Element document = parser.getRootElement().child();
            ASSERT_TRUE(document) << table;
            const AnimationTableChecker check(table, *cat.timeline);
            const Element start = SimpleXmlParser::getChildElement(
                SimpleXmlParser::getChildElement(document, "start"), "AnimInfoList");
            ASSERT_TRUE(start) << table << " has no start list";
            // the first animation is the start entry of the cat's mood: 0, 1 or 2
            EXPECT_GE(check.checkList(start, false), 3) << table;
            // Becomes true once a single table without bounds is seen; its place among the tables
            // does not matter.
            bool catchAll = false;
            int tables = 0;
            for (Element t = SimpleXmlParser::getChildElement(document, "table"); t; t = t.nextSibling(), ++tables) {
                check.checkList(SimpleXmlParser::getChildElement(t, "AnimInfoList"), true);
                bool unbounded = true;
                // A bound that is absent or -1 sets no limit. All four must be so for the table to
                // fit every moment: one with only hairballsMin at 10 still leaves the moments
                // below 10 hairballs uncovered.
                for (const char* key : {"hairballsMin", "hairballsMax", "lastTapTimeMin", "lastTapTimeMax"}) {
                    unbounded = unbounded && SimpleXmlParser::getInt(t, key, -1) == -1;
                }
                catchAll = catchAll || unbounded;
            }
            EXPECT_GE(tables, 2) << table << ": a cat with one table never changes its behaviour";
            EXPECT_TRUE(catchAll) << table << ": some moment fits no table (add one without bounds)";
        }
    }
    EXPECT_TRUE(takeComplaints().empty());
}

}  // namespace
}  // namespace content_test

/*
 * Loads a small table from XML text and checks that getRowsWithIndex finds the rows of an index in
 * the order of the text, even with a row of another index between them.
 */
#include "util/ParamTable.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testsupport/TestWorld.h"

namespace {

TEST(ParamTableRows, TheRowsOfAnIndexComeInTheTablesOrder) {
    testsupport::TestWorld world;
    util::ParamTable table;
    ASSERT_TRUE(table.loadText("<table><dict><n>3</n></dict>"
                               "<filter><index>2</index><msg>first two</msg></filter>"
                               "<filter><index>1</index><msg>one</msg></filter>"
                               "<filter><index>2</index><msg>second two</msg></filter>"
                               "<filter><msg>no index</msg></filter></table>",
                               "rows.xml"));
    struct Case {
        int index;
        std::vector<std::string> messages;
    };
    // A row without an index is found under 0, and index 7, which no row has, gives an empty
    // result.
    const Case cases[] = {{2, {"first two", "second two"}}, {1, {"one"}}, {0, {"no index"}}, {7, {}}};
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const util::ParamRecord& row : table.getRowsWithIndex(c.index)) got.push_back(row.getString("msg"));
        EXPECT_EQ(got, c.messages) << "index " << c.index;
    }
}

}  // namespace

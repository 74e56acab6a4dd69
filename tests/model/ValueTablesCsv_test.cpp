/*
 * Runs writeValueTablesCsv into a string and checks the rows, the header and selected values, and
 * also that producing the table does not disturb the global record.
 */
#include "model/ValueTablesCsv.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/GameData.h"
#include "support/FreshRecord.h"

namespace {

class ValueTablesCsvTest : public FreshRecord {
protected:
    // Writes the complete table anew on each call and splits it at the line breaks, so row 0 is
    // the header.
    std::vector<std::string> lines() {
        std::ostringstream out;
        writeValueTablesCsv(out);
        std::vector<std::string> result;
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
};

TEST_F(ValueTablesCsvTest, OneRowPerCatAndGoodsLevel) {
    const std::vector<std::string> rows = lines();
    // One header, 15 cats with levels 0 to 300 and 15 goods with levels 0 to 100 make 6031 rows.
    ASSERT_EQ(rows.size(), 1u + 15u * 301u + 15u * 101u);
    EXPECT_EQ(rows[0], "kind,index,level,price,effectedPrice,autoHairballNum,tapHairballNum,effectValue");
    struct Case {
        std::size_t row;
        const char* text;
    };
    // Rows run by index and then by level, goods after cats. Goods 2 at level 1 is therefore row
    // 4516 + 202 + 1 = 4719. Columns that do not apply to a kind stay empty.
    const Case cases[] = {
        {1, "cat,0,0,108,108,82,59,"},
        {2, "cat,0,1,283,283,25,14,"},
        {301, "cat,0,300,0,0,2141,1683,"},
        {1 + 301, "cat,1,0,"},
        {1 + 15 * 301, "goods,0,0,1051,1051,,,2.81"},
        {1 + 15 * 301 + 1, "goods,0,1,1353,1353,,,6.32"},
        {1 + 15 * 301 + 2 * 101 + 1, "goods,2,1,"},
        {rows.size() - 1, "goods,14,100,0,0,,,"},
    };
    for (const Case& c : cases) {
        ASSERT_LT(c.row, rows.size());
        // rfind from position 0 can only match at the start, so a case may give just the beginning
        // of its row.
        EXPECT_EQ(rows[c.row].rfind(c.text, 0), 0u) << "row " << c.row << " is " << rows[c.row];
    }
    EXPECT_EQ(rows[1 + 15 * 301 + 2 * 101 + 1].substr(rows[1 + 15 * 301 + 2 * 101 + 1].size() - 6), ",-1.58");
}

TEST_F(ValueTablesCsvTest, TheGlobalRecordIsLeftAsItWas) {
    data().cats[3].level = 17;
    data().hairball = BigInt(555);
    // Called only for its effect on the record, so the rows are dropped.
    lines();
    EXPECT_EQ(data().cats[3].level, 17);
    EXPECT_EQ(data().hairball, BigInt(555));
}

}  // namespace

/*
 * Turns the loaded cat parameter table into a CatTable. The dict gives the locked texts and the
 * normal-mood share, then each index is looked up through IndexedRows, so a cat's number is its
 * position in rows. An index with an empty record keeps hasRow false.
 */
#include "menus/CatTable.h"

#include "util/ParamTable.h"

namespace {
// Positions are CatMood values, so both lists must stay in the enum's order.
const char* const kIconKeys[kCatMoodCount] = {"iconFileName", "iconFileName2", "iconFileName3"};
const char* const kMessageKeys[kCatMoodCount] = {"catStatusMsg", "catStatusMsg2", "catStatusMsg3"};
}  // namespace

CatTable readCatTable(const util::ParamTable& table) {
    CatTable cats;
    const util::ParamRecord& dict = table.getDict();
    cats.locked = readLockedTexts(dict);
    cats.normalRate = dict.getInt("catStatusNormalRate", 0);
    const util::IndexedRows rows(table, GameData::kActiveEntryCount);
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        const util::ParamRecord& record = rows.get(i);
        CatTableRow& row = cats.rows[static_cast<std::size_t>(i)];
        row.hasRow = !record.isEmpty();
        row.displayName = record.getString("displayName");
        for (int mood = 0; mood < kCatMoodCount; ++mood) {
            row.iconFiles[static_cast<std::size_t>(mood)] = record.getString(kIconKeys[mood]);
            row.statusMessages[static_cast<std::size_t>(mood)] = record.getString(kMessageKeys[mood]);
        }
    }
    return cats;
}

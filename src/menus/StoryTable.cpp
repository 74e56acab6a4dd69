/*
 * Turns rows of the story parameter table into plain structs, either for the whole table with a
 * range check or for one index. Both ways share readStoryRow, so the column names are written
 * once.
 */
#include "menus/StoryTable.h"

#include "engine/base/Log.h"
#include "model/GameData.h"
#include "util/ParamTable.h"

namespace {

StoryTableRow readStoryRow(const util::ParamRecord& row, int index) {
    return {index, row.getString("explanation"), row.getString("iconFileName")};
}

}  // namespace

std::vector<StoryTableRow> readStoryTable(const util::ParamTable& table) {
    std::vector<StoryTableRow> stories;
    int position = 0;
    for (const util::ParamRecord& row : table.getRows()) {
        // A row without an index reads as 0 and so passes the range test.
        const int index = row.getInt("index", 0);
        if (index < 0 || index >= GameData::kActiveEntryCount) {
            engine::logError("Parameter file %s: row %d has index %d, outside 0 to %d; ignored",
                             table.getPath().c_str(), position, index, GameData::kActiveEntryCount - 1);
        } else {
            stories.push_back(readStoryRow(row, index));
        }
        // Counts ignored rows too, so the logged number is the row's zero-based place in the
        // table.
        ++position;
    }
    return stories;
}

std::vector<StoryTableRow> readStoryTableRows(const util::ParamTable& table, int index) {
    std::vector<StoryTableRow> stories;
    for (const util::ParamRecord& row : table.getRowsWithIndex(index)) stories.push_back(readStoryRow(row, index));
    return stories;
}

std::string storyTablePath() { return util::getParamTablePath("story_param.xml"); }

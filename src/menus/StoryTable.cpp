#include "menus/StoryTable.h"

#include "engine/base/Log.h"
#include "model/GameData.h"
#include "util/ParamTable.h"

std::vector<StoryTableRow> readStoryTable(const util::ParamTable& table) {
    std::vector<StoryTableRow> stories;
    int position = 0;
    for (const util::ParamRecord& row : table.getRows()) {
        const int index = row.getInt("index", 0);
        if (index < 0 || index >= GameData::kActiveEntryCount) {
            engine::logError("Parameter file %s: row %d has index %d, outside 0 to %d; ignored",
                             table.getPath().c_str(), position, index, GameData::kActiveEntryCount - 1);
        } else {
            stories.push_back({index, row.getString("explanation"), row.getString("iconFileName")});
        }
        ++position;
    }
    return stories;
}

std::string storyTablePath() { return util::getParamTablePath("story_param.xml"); }

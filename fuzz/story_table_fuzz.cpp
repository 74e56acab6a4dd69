// The story table's reader on arbitrary text, as the diary and the unlock card read it: every
// story it gives has an index of a story (0 to 14), in the table's order, none made up.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "menus/StoryTable.h"
#include "model/GameData.h"
#include "util/ParamTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::ParamTable table;
    (void)table.loadText(std::string(reinterpret_cast<const char*>(data), size), "story_param.xml");
    const std::vector<StoryTableRow> stories = readStoryTable(table);
    if (stories.size() > table.getRows().size()) fuzzsupport::finding("more stories than the table has rows");
    for (const StoryTableRow& story : stories) {
        if (story.index < 0 || story.index >= GameData::kActiveEntryCount) {
            fuzzsupport::finding("a story with an index outside 0 to 14");
        }
    }
    return 0;
}

#pragma once
// The story table ("setting/<language>/story_param.xml") as the story cards show it: its rows
// in the table's order, each with the story's index, text and picture. A row whose index is
// outside 0 to 14 is logged and left out; rows sharing an index are all kept (the diary shows
// each, the unlock card every one of its index).

#include <string>
#include <vector>

namespace util {
class ParamTable;
}

struct StoryTableRow {
    int index = 0;
    std::string explanation;
    std::string iconFile;
};

std::vector<StoryTableRow> readStoryTable(const util::ParamTable& table);
// The rows of one story's index (0 to 14), in the table's order.
std::vector<StoryTableRow> readStoryTableRows(const util::ParamTable& table, int index);
// "setting/<language>/story_param.xml".
std::string storyTablePath();

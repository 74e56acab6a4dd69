#pragma once
// The cat table ("setting/<language>/cat_param.xml") as the cat panel shows it, read once:
// the locked texts and the share of normal moods from its dict, and per cat (indices 0 to 14,
// whatever the table's order; flaws logged by util::IndexedRows) its name and, for each mood,
// an icon and a message. A cat without a row has empty texts and no row.

#include <array>
#include <string>

#include "menus/LockedTexts.h"
#include "model/GameData.h"

namespace util {
class ParamTable;
}

// The moods a cat shows in the panel, drawn at every showing.
enum class CatMood { Normal, Second, Leaving };
inline constexpr int kCatMoodCount = 3;

struct CatTableRow {
    bool hasRow = false;
    std::string displayName;
    std::array<std::string, kCatMoodCount> iconFiles;       // by CatMood
    std::array<std::string, kCatMoodCount> statusMessages;  // by CatMood
};

struct CatTable {
    LockedTexts locked;
    // A mood draw of 0 to 99 below this is normal; any value as the table gives it.
    int normalRate = 0;
    std::array<CatTableRow, GameData::kActiveEntryCount> rows;
};

CatTable readCatTable(const util::ParamTable& table);

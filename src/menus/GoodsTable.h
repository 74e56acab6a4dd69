#pragma once
// The goods table ("setting/<language>/goods_param.xml") as the goods panel shows it, read
// once: the locked texts from its dict, and per goods (indices 0 to 14, whatever the table's
// order; flaws logged by util::IndexedRows) its name, description, icon and two effect lines.
// The second line is a format text filled with the goods' effect strength
// (util::formatFloatText); one that cannot be filled is logged when read and shown as it is.
// A goods without a row has empty texts and no row.

#include <array>
#include <string>

#include "menus/LockedTexts.h"
#include "model/GameData.h"

namespace util {
class ParamTable;
}

struct GoodsTableRow {
    bool hasRow = false;
    std::string displayName;
    std::string explanation;
    std::string iconFile;
    std::string effectLine1;
    std::string effectLine2Format;
    bool effectLine2Literal = false;  // the format is not one we fill: shown as it is

    // The second effect line for an effect strength in percent.
    std::string effectLine2(double value) const;
};

struct GoodsTable {
    LockedTexts locked;
    std::array<GoodsTableRow, GameData::kActiveEntryCount> rows;
};

GoodsTable readGoodsTable(const util::ParamTable& table);

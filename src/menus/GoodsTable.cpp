/*
 * Turns a parsed parameter table into one fixed array of goods texts, with slot i filled from the
 * record that IndexedRows gives for index i. Each second-line format is tried once while reading,
 * and the outcome stays in the row for effectLine2 to use.
 */
#include "menus/GoodsTable.h"

#include <optional>

#include "engine/base/Log.h"
#include "util/ParamTable.h"
#include "util/TextHelpers.h"

std::string GoodsTableRow::effectLine2(double value) const {
    // A format that failed the trial is returned untouched, so nothing is parsed or logged again
    // for it.
    if (effectLine2Literal) return effectLine2Format;
    std::optional<std::string> filled = util::formatFloatText(effectLine2Format, value);
    return filled ? std::move(*filled) : effectLine2Format;
}

GoodsTable readGoodsTable(const util::ParamTable& table) {
    GoodsTable goods;
    goods.locked = readLockedTexts(table.getDict());
    const util::IndexedRows rows(table, GameData::kActiveEntryCount);
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        const util::ParamRecord& record = rows.get(i);
        GoodsTableRow& row = goods.rows[static_cast<std::size_t>(i)];
        row.hasRow = !record.isEmpty();
        row.displayName = record.getString("displayName");
        row.explanation = record.getString("explanation");
        row.iconFile = record.getString("iconFileName");
        row.effectLine1 = record.getString("explanationData1");
        row.effectLine2Format = record.getString("explanationData2");
        // The value 0.0 is only a probe: the filled text is dropped, and only success or failure
        // counts.
        if (!util::formatFloatText(row.effectLine2Format, 0.0)) {
            row.effectLine2Literal = true;
            engine::logWarning("Parameter file %s: explanationData2 of index %d is not a text with one number "
                               "(\"%s\"); shown as it is",
                               table.getPath().c_str(), i, row.effectLine2Format.c_str());
        }
    }
    return goods;
}

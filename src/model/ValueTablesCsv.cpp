/*
 * Produces each CSV row by setting one level on the global record through the game's own setters
 * and reading the resulting fields back. The figures therefore follow whatever the setters do, and
 * the record is in use as scratch space until the function ends.
 */
#include "model/ValueTablesCsv.h"

#include <cstdio>

#include "model/GameData.h"
#include "model/LevelData.h"

namespace {

void writeDecimal(std::ostream& out, const BigInt& value) {
    char text[BigInt::kInlineDecimalCapacity];
    const std::size_t length = value.appendDecimal(text, sizeof(text));
    // Writes by the returned length, so the text needs no terminator.
    out.write(text, static_cast<std::streamsize>(length));
}

}  // namespace

void writeValueTablesCsv(std::ostream& out) {
    GameData& data = getGameData();
    const GameData saved = data;
    out << "kind,index,level,price,effectedPrice,autoHairballNum,tapHairballNum,effectValue\n";
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        for (int level = 0; level <= GameData::kCatLevelMax; ++level) {
            // Starting afresh for every row keeps levels set for earlier rows out of this one's
            // figures.
            data = GameData{};
            setCatLevel(i, level);
            const auto& cat = data.cats[static_cast<std::size_t>(i)];
            out << "cat," << i << ',' << level << ',';
            writeDecimal(out, cat.price);
            out << ',';
            writeDecimal(out, cat.effectedPrice);
            out << ',';
            writeDecimal(out, cat.autoHairballNum);
            out << ',';
            writeDecimal(out, cat.tapHairballNum);
            // The last comma leaves effectValue empty, keeping eight columns.
            out << ",\n";
        }
    }
    for (int i = 0; i < GameData::kActiveEntryCount; ++i) {
        for (int level = 0; level <= GameData::kGoodsLevelMax; ++level) {
            data = GameData{};
            setGoodsLevel(i, level);
            const auto& goods = data.goods[static_cast<std::size_t>(i)];
            char effect[32];
            std::snprintf(effect, sizeof(effect), "%.2f", static_cast<double>(goods.effectValue));
            out << "goods," << i << ',' << level << ',';
            writeDecimal(out, goods.price);
            out << ',';
            writeDecimal(out, goods.effectedPrice);
            // Three commas end effectedPrice and leave both share columns empty.
            out << ",,," << effect << '\n';
        }
    }
    data = saved;
}

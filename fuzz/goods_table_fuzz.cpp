// The goods table's reader on arbitrary text, as the goods panel reads it. The second effect
// line is judged once, at reading: a format taken as fillable must then fill for every effect
// strength a goods can show, and one taken as literal must be shown exactly as written.

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "menus/GoodsTable.h"
#include "util/ParamTable.h"
#include "util/TextHelpers.h"

namespace {
// From none to a strength no table reaches, and a negative one from a damaged save.
const double kStrengths[] = {0.0, 2.81, 100.0, 12345.678, -1.5, double(FLT_MAX)};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::ParamTable table;
    (void)table.loadText(std::string(reinterpret_cast<const char*>(data), size), "goods_param.xml");
    const GoodsTable goods = readGoodsTable(table);
    for (const GoodsTableRow& row : goods.rows) {
        if (!row.hasRow && !(row.displayName.empty() && row.explanation.empty() && row.iconFile.empty() &&
                             row.effectLine1.empty() && row.effectLine2Format.empty())) {
            fuzzsupport::finding("a goods without a row has texts");
        }
        for (const double strength : kStrengths) {
            const std::string line = row.effectLine2(strength);
            if (row.effectLine2Literal) {
                if (line != row.effectLine2Format) fuzzsupport::finding("a literal effect line is not shown as written");
            } else if (!util::formatFloatText(row.effectLine2Format, strength)) {
                fuzzsupport::finding("an effect line taken as fillable does not fill for a strength");
            }
        }
    }
    return 0;
}

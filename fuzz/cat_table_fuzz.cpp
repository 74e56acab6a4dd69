// The cat table's reader on arbitrary text, as the cat panel reads it; a cat the table has no
// row for must come out with empty texts, so the panel shows the locked ones.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "menus/CatTable.h"
#include "util/ParamTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::ParamTable table;
    (void)table.loadText(std::string(reinterpret_cast<const char*>(data), size), "cat_param.xml");
    const CatTable cats = readCatTable(table);
    for (const CatTableRow& row : cats.rows) {
        if (row.hasRow) continue;
        if (!row.displayName.empty()) fuzzsupport::finding("a cat without a row has a name");
        for (int mood = 0; mood < kCatMoodCount; ++mood) {
            if (!row.iconFiles[std::size_t(mood)].empty() || !row.statusMessages[std::size_t(mood)].empty()) {
                fuzzsupport::finding("a cat without a row has a mood's icon or message");
            }
        }
    }
    return 0;
}

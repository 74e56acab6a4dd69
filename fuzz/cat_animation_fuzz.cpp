// The cat animation table's reader on arbitrary text. Whatever the rates, each list's entries
// own disjoint slices of 1 to 100, so a draw picks the one entry whose slice holds it; every
// kept entry has an animation to play; the clamped rates stay in 0 to 100.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "scene/CatAnimationTable.h"
#include "util/SimpleXmlParser.h"

namespace {

constexpr int kDraws = 100;

template <typename Entry>
void checkSlices(const std::vector<Entry>& entries) {
    int owner[kDraws + 1] = {};
    for (const Entry& entry : entries) {
        if (entry.lower > entry.upper) continue;  // empty
        if (entry.lower < 1 || entry.upper > kDraws) fuzzsupport::finding("a slice outside 1 to 100");
        for (int draw = entry.lower; draw <= entry.upper; ++draw) {
            if (owner[draw]++ != 0) fuzzsupport::finding("two entries own the same draw");
        }
    }
}

void checkList(const std::vector<CatAnimInfo>& infos) {
    checkSlices(infos);
    for (const CatAnimInfo& info : infos) {
        if (info.anims.empty()) fuzzsupport::finding("an entry without animations was kept");
        if (info.loopContinueRate < 0 || info.loopContinueRate > 100) fuzzsupport::finding("loopContinueRate unclamped");
        checkSlices(info.anims);
        for (const CatAnim& anim : info.anims) {
            if (anim.emotionRate < 0 || anim.emotionRate > 100) fuzzsupport::finding("emotionRate unclamped");
        }
    }
    for (int draw = 1; draw <= kDraws; ++draw) {
        if (const CatAnimInfo* info = pickAnimInfo(infos, draw)) (void)pickAnim(*info, draw);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::SimpleXmlParser parser;
    (void)parser.loadXmlText(std::string(reinterpret_cast<const char*>(data), size), "cat01.xml");
    const CatAnimationTable table = CatAnimationTable::fromXml(parser, "cat01.xml");
    checkList(table.start);
    for (const CatAnimTableEntry& entry : table.tables) checkList(entry.animInfos);
    (void)table.findTable(0, 0.0);
    (void)table.findTable(200, 1e9);
    return 0;
}

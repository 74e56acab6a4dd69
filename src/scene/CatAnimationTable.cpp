/*
 * Reads a cat's animation table from XML and answers which entry a draw or a situation selects.
 * load parses the file and hands it to fromXml, which reads the start list and each table's list
 * through readAnimInfoList, where rates become slices. Afterwards a caller goes from findTable to
 * pickAnimInfo to pickAnim. Their results point into the table's own vectors, so they hold only
 * while the table lives and its lists stay unchanged.
 */
#include "scene/CatAnimationTable.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "util/SimpleXmlParser.h"

using util::XmlElement;
using util::SimpleXmlParser;

namespace {

constexpr int kSliceTop = 100;

// Cuts slices from 100 downward in order: the first entry's upper is 100, its lower
// upper - rate + 1 (kept in 1..100), the next entry's upper the lower before it minus 1.
template <typename Entry>
void cutSlices(std::vector<Entry>& entries, const std::vector<int>& rates) {
    int upper = kSliceTop;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].upper = upper;
        // Rates 60 and 30 give 100 to 41 and 40 to 11, so draws 1 to 10 hit nothing. Rates 70, 50
        // and 20 give 100 to 31, then 30 to 1 (cut from -19), then upper 0 with lower 1, which no
        // draw can match.
        entries[i].lower = std::clamp(upper - rates[i] + 1, 1, kSliceTop);
        upper = entries[i].lower - 1;
    }
}

// The first child named `name` and every following sibling element, whatever its name.
template <typename Visit>
void forEachFrom(XmlElement parent, const char* name, Visit visit) {
    for (XmlElement e = SimpleXmlParser::getChildElement(parent, name); e; e = e.nextSibling()) {
        visit(e);
    }
}

// A rate below 0 would hand the next entry draws the ones before it already own (and near the
// int range overflow the cut): logged and read as 0, so each entry's slice stays its own.
int readRate(XmlElement e, const char* key, int defaultValue, const std::string& sourceName) {
    // Uncaught, a rate of -10 at upper 40 would give lower 51 and hand the next entry an upper of
    // 50, inside the slice already dealt out above 40.
    const int rate = SimpleXmlParser::getInt(e, key, defaultValue);
    if (rate >= 0) return rate;
    engine::logError("%s: line %d: %s is %d, below 0; read as 0", sourceName.c_str(), e.line(), key, rate);
    return 0;
}

std::vector<CatAnimInfo> readAnimInfoList(XmlElement list, const std::string& sourceName) {
    std::vector<CatAnimInfo> infos;
    // The rates and the empty marks run parallel to infos by index, so each visit must push to all
    // three.
    std::vector<int> infoRates;
    std::vector<bool> empty;
    forEachFrom(list, "animInfo", [&](XmlElement e) {
        CatAnimInfo info;
        info.loopContinueRate = std::clamp(SimpleXmlParser::getInt(e, "loopContinueRate", 0), 0, 100);
        info.inAnimName = SimpleXmlParser::getString(e, "inAnimName", "");
        info.outAnimName = SimpleXmlParser::getString(e, "outAnimName", "");
        std::vector<int> animRates;
        forEachFrom(e, "anim", [&](XmlElement a) {
            CatAnim anim;
            anim.name = SimpleXmlParser::getString(a, "name", "");
            anim.emotionRate = std::clamp(SimpleXmlParser::getInt(a, "emotionRate", 100), 0, 100);
            // An anim without a rate counts as 0, whereas an animInfo without animInfoRate counts
            // as 1.
            animRates.push_back(readRate(a, "rate", 0, sourceName));
            info.anims.push_back(std::move(anim));
        });
        cutSlices(info.anims, animRates);
        infoRates.push_back(readRate(e, "animInfoRate", 1, sourceName));
        // Noted before the move below, after which info's contents can no longer be relied on.
        empty.push_back(info.anims.empty());
        infos.push_back(std::move(info));
    });
    cutSlices(infos, infoRates);
    // Dropped after cutting, so the other entries keep the slices the file gives them.
    for (std::size_t i = infos.size(); i-- > 0;) {
        if (!empty[i]) continue;
        engine::logError("%s: animInfo %zu has no anim; left out", sourceName.c_str(), i);
        infos.erase(infos.begin() + std::ptrdiff_t(i));
    }
    return infos;
}

}  // namespace

// Both ends are inclusive. Seconds carry fractions, so with one table ending at 30 and the next
// starting at 31, a value of 30.5 fits neither.
bool fitsBound(double value, int lo, int hi) { return (lo == -1 || value >= lo) && (hi == -1 || value <= hi); }

bool CatAnimTableEntry::fits(int hairballs, double secondsSinceTap) const {
    return fitsBound(hairballs, hairballsMin, hairballsMax) && fitsBound(secondsSinceTap, lastTapTimeMin, lastTapTimeMax);
}

const CatAnimInfo* pickAnimInfo(const std::vector<CatAnimInfo>& infos, int draw) {
    for (const CatAnimInfo& info : infos) {
        if (draw >= info.lower && draw <= info.upper) return &info;
    }
    return nullptr;
}

const CatAnim* pickAnim(const CatAnimInfo& info, int draw) {
    for (const CatAnim& anim : info.anims) {
        if (draw >= anim.lower && draw <= anim.upper) return &anim;
    }
    return nullptr;
}

CatAnimationTable CatAnimationTable::fromXml(const SimpleXmlParser& parser, const std::string& sourceName) {
    CatAnimationTable table;
    // Start list and tables are looked up under the root's first child, not under the root itself.
    const XmlElement document = parser.getRootElement().child();
    if (!document) {
        engine::logError("%s: no animation document", sourceName.c_str());
        return table;
    }
    if (const XmlElement start = SimpleXmlParser::getChildElement(document, "start")) {
        table.start = readAnimInfoList(SimpleXmlParser::getChildElement(start, "AnimInfoList"), sourceName);
    }
    forEachFrom(document, "table", [&](XmlElement e) {
        CatAnimTableEntry entry;
        // A missing attribute means no bound, so a table with none of the four fits every
        // situation.
        entry.hairballsMin = SimpleXmlParser::getInt(e, "hairballsMin", -1);
        entry.hairballsMax = SimpleXmlParser::getInt(e, "hairballsMax", -1);
        entry.lastTapTimeMin = SimpleXmlParser::getInt(e, "lastTapTimeMin", -1);
        entry.lastTapTimeMax = SimpleXmlParser::getInt(e, "lastTapTimeMax", -1);
        entry.animInfos = readAnimInfoList(SimpleXmlParser::getChildElement(e, "AnimInfoList"), sourceName);
        table.tables.push_back(std::move(entry));
    });
    return table;
}

CatAnimationTable CatAnimationTable::load(const std::string& path) {
    SimpleXmlParser parser;
    if (!parser.loadXml(path)) return {};
    return fromXml(parser, path);
}

const CatAnimTableEntry* CatAnimationTable::findTable(int hairballs, double secondsSinceTap) const {
    // File order decides between overlapping tables: one without bounds hides those after it, so
    // it belongs last.
    for (const CatAnimTableEntry& entry : tables) {
        if (entry.fits(hairballs, secondsSinceTap)) return &entry;
    }
    return nullptr;
}

#pragma once
// CatAnimationTable: which timeline animation a cat plays, read from its table
// "setting/animation/catNN.xml". A start list (one entry per cat status, used for the first
// animation only) and tables chosen by the hairballs in the room and the seconds since the
// last tap. Each list entry owns a slice of 1 to 100: rates are cut from 100 downward in file
// order, so entries past a sum of 100 get empty slices and are never drawn.
//
// Bad content never breaks the cat: a negative rate is logged and read as 0, an entry without
// animations is logged and dropped (its slice then draws nothing), and a draw that lands in no
// slice answers null for the caller to fall back on.

#include <string>
#include <vector>

namespace util {
class SimpleXmlParser;
}

struct CatAnim {
    std::string name;
    int lower = 1, upper = 0;  // the slice; empty when lower > upper
    int emotionRate = 100;
};

struct CatAnimInfo {
    std::vector<CatAnim> anims;
    std::string inAnimName;
    std::string outAnimName;
    int lower = 1, upper = 0;
    int loopContinueRate = 0;
};

struct CatAnimTableEntry {
    // -1: no bound.
    int hairballsMin = -1, hairballsMax = -1;
    int lastTapTimeMin = -1, lastTapTimeMax = -1;
    std::vector<CatAnimInfo> animInfos;

    bool fits(int hairballs, double secondsSinceTap) const;
};

struct CatAnimationTable {
    std::vector<CatAnimInfo> start;
    std::vector<CatAnimTableEntry> tables;

    // Reads a parsed table; `sourceName` names it in the log.
    static CatAnimationTable fromXml(const util::SimpleXmlParser& parser, const std::string& sourceName);
    // Loads and reads a content file; empty (logged) when it cannot be read.
    static CatAnimationTable load(const std::string& path);

    // The first table that fits, or null.
    const CatAnimTableEntry* findTable(int hairballs, double secondsSinceTap) const;
};

// v fits [lo, hi], where -1 is no bound.
bool fitsBound(double value, int lo, int hi);
// The first entry whose slice holds `draw` (1 to 100), or null.
const CatAnimInfo* pickAnimInfo(const std::vector<CatAnimInfo>& infos, int draw);
const CatAnim* pickAnim(const CatAnimInfo& info, int draw);

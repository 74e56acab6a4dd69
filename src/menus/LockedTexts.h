#pragma once
// What the cat and goods panels show for an entry the player cannot see yet: a name, a price
// and an explanation from the table's dict ("secretDisplayName", "secretPrice",
// "secretExplanation"). A table without a dict gives empty texts.

#include <string>

namespace util {
class ParamRecord;
}

struct LockedTexts {
    std::string name, price, explanation;
};

LockedTexts readLockedTexts(const util::ParamRecord& dict);

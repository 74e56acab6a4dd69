/*
 * Copies three dict texts in the member order of LockedTexts: name, price, explanation.
 */
#include "menus/LockedTexts.h"

#include "util/ParamTable.h"

LockedTexts readLockedTexts(const util::ParamRecord& dict) {
    return {dict.getString("secretDisplayName"), dict.getString("secretPrice"), dict.getString("secretExplanation")};
}

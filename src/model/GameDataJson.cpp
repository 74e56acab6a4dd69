/*
 * Builds a JSON tree from the game record and prints it as text. Each nested record has its own
 * small function, and gameDataToJson joins their results with the plain fields into one object.
 * Nothing here changes the record. A field added to GameData appears in a dump only once it is
 * also listed here by hand.
 */
#include "model/GameDataJson.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Written as text because many JSON readers hold numbers as doubles, which lose exact integers
// above 2^53, far below the 18-digit caps of the record.
json amount(const BigInt& value) { return value.toString(); }

// A float as the double that prints as its shortest text (2.81, not 2.809999942779541): the
// fewest significant digits that read back as the same float. (Not std::to_chars: the browser
// build's C++ library has no floating-point to_chars.)
json shortFloat(float value) {
    char text[32];
    // Nine significant digits identify any finite float, so the loop finds a match by then. For
    // 2.81f it tries "3", "2.8" and "2.81" and stops at the third. A NaN equals nothing, runs
    // through all nine and stays NaN, which the library prints as null.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    // Parsed as a double on purpose: going back through float would bring the long tail of digits
    // into the output again.
    return std::strtod(text, nullptr);
}

template <typename T, std::size_t N>
json array(const std::array<T, N>& values) {
    // Starts as an explicit empty array, since a default-constructed json is null.
    json out = json::array();
    for (const T& value : values) out.push_back(value);
    return out;
}

json catJson(const GameData::CatData& cat) {
    // A braced list whose items are all pairs starting with a string becomes a JSON object. An
    // item that breaks this pattern would turn the whole result into an array. The library's
    // default object sorts its keys, so the order written here does not show in the dump.
    return {{"isUnlocked", cat.isUnlocked},
            {"level", cat.level},
            {"price", amount(cat.price)},
            {"effectedPrice", amount(cat.effectedPrice)},
            {"autoHairballNum", amount(cat.autoHairballNum)},
            {"tapHairballNum", amount(cat.tapHairballNum)},
            {"status", cat.status},
            {"isNew", cat.isNew},
            {"selectTime", cat.selectTime}};
}

// The effect is written as its enum number, for example 3 for Boost, so renumbering Effect changes
// the meaning of older dumps.
json goodsJson(const GameData::GoodsData& goods) {
    return {{"isUnlocked", goods.isUnlocked},
            {"level", goods.level},
            {"price", amount(goods.price)},
            {"effectedPrice", amount(goods.effectedPrice)},
            {"makeStartTime", goods.makeStartTime},
            {"makeTime", goods.makeTime},
            {"effect", static_cast<int>(goods.effect)},
            {"effectValue", shortFloat(goods.effectValue)},
            {"isNew", goods.isNew},
            {"isChanged", goods.isChanged},
            {"isAnnounced", goods.isAnnounced}};
}

// The times are doubles and need no shortFloat; the library prints a double so that it reads back
// exactly.
json rulesJson(const GameData::GameRulesData& rules) {
    return {{"isBoost", rules.isBoost},
            {"boostElapsedTime", rules.boostElapsedTime},
            {"lastTapTime", rules.lastTapTime},
            {"tapHairballStock", rules.tapHairballStock},
            {"tapRecoveryStartTime", rules.tapRecoveryStartTime},
            {"isDreamTimerStarted", rules.isDreamTimerStarted},
            {"dreamElapsedTime", rules.dreamElapsedTime},
            {"dreamAppearTime", rules.dreamAppearTime},
            {"isDreamAppearTimeRenew", rules.isDreamAppearTimeRenew},
            {"rulesResetTime", rules.rulesResetTime},
            {"dreamHairballNum", rules.dreamHairballNum},
            {"dreamImageIndex", rules.dreamImageIndex},
            {"dreamTapHairballCount", rules.dreamTapHairballCount},
            {"isDreamTapAppear", rules.isDreamTapAppear}};
}

json recordJson(const GameData::RecordData& record) {
    return {{"tapCountTotal", amount(record.tapCountTotal)},
            {"kindOneHairballTotal", amount(record.kindOneHairballTotal)},
            {"hairballTotal", amount(record.hairballTotal)},
            {"hairballMax", amount(record.hairballMax)},
            {"tapProduction", amount(record.tapProduction)},
            {"autoProduction", amount(record.autoProduction)},
            {"startTime", record.startTime}};
}

}  // namespace

json gameDataToJson(const GameData& data) {
    json cats = json::array();
    // All 32 entries are written, including those past kActiveEntryCount, so an entry's position
    // in the list is its index in the record.
    for (const auto& cat : data.cats) cats.push_back(catJson(cat));
    json goods = json::array();
    for (const auto& g : data.goods) goods.push_back(goodsJson(g));
    json stories = json::array();
    for (const auto& story : data.stories) stories.push_back({{"isOpened", story.isOpened}});
    json hairballs = json::array();
    // Keeps the loop inside the array whatever count the record holds. The hairballNum key further
    // down gets the raw count, so a record with -1 shows -1 beside an empty list, and one with 300
    // shows 300 beside 256 entries.
    const int used = std::clamp(data.hairballNum, 0, GameData::kHairballCapacity);
    for (int i = 0; i < used; ++i) {
        const auto& h = data.hairballs[static_cast<std::size_t>(i)];
        hairballs.push_back({{"kind", h.kind}, {"amount", amount(h.amount)}, {"param", h.param}});
    }
    // The lists are moved into the result to avoid copying them; the local variables must not be
    // used after this. The addOn key holds the live flags, so one switched on by a timed reward
    // appears as on, unlike the value getSavedAddOn gives.
    return {{"cats", std::move(cats)},
            {"goods", std::move(goods)},
            {"stories", std::move(stories)},
            {"hairballs", std::move(hairballs)},
            {"hairballNum", data.hairballNum},
            {"rules", rulesJson(data.rules)},
            {"record", recordJson(data.record)},
            {"setting",
             {{"isBGM", data.setting.isBGM},
              {"isSE", data.setting.isSE},
              {"isNotification", data.setting.isNotification}}},
            {"currentCatIndex", data.currentCatIndex},
            {"hairball", amount(data.hairball)},
            {"savedFlags", array(data.savedFlags)},
            {"boostInducementType", data.boostInducementType},
            {"isGoodsBoostInducement", data.isGoodsBoostInducement},
            {"boostInducementRequest", data.boostInducementRequest},
            {"isGoodsBoostInducementRequest", data.isGoodsBoostInducementRequest},
            {"boostInducementStartTime", data.boostInducementStartTime},
            {"goodsBoostInducementStartTime", data.goodsBoostInducementStartTime},
            {"tutorialStep", data.tutorialStep},
            {"suspendTime", data.suspendTime},
            {"tapCount", data.tapCount},
            {"adBoostInducementBaseTime", data.adBoostInducementBaseTime},
            {"tapHairballEmptyCount", data.tapHairballEmptyCount},
            {"isShowData", data.isShowData},
            {"placement", array(data.placement)},
            {"addOn", array(data.addOn)}};
}

std::string gameDataToJsonText(const GameData& data, int indent) {
    // With an indent of 0 the library still breaks lines, only without leading spaces; a single
    // line needs a negative value.
    return gameDataToJson(data).dump(indent);
}

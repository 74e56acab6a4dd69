/*
 * Checks the JSON that gameDataToJson and gameDataToJsonText make from a GameData record. Each
 * test starts from a default record, changes a few fields, converts it and looks at the result, so
 * both the changed values and the untouched defaults show. Big numbers are expected as decimal
 * strings, and the hairball array as long as its count within fixed bounds. The text form is held
 * to the same content by parsing it back.
 */
#include "model/GameDataJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(GameDataJsonTest, UsesTheRecordsNamesAndTypes) {
    GameData data;
    data.cats[2].isUnlocked = true;
    data.cats[2].effectedPrice = BigInt("123456789012345678901234567890");
    // 2.81f widened straight to double is about 2.80999994, which would not equal the 2.81
    // expected below, so the writer has to go by the float's decimal digits.
    data.goods[0].effectValue = 2.81f;
    data.hairball = BigInt(-42);
    data.setting.isSE = false;
    data.placement[1] = 4;
    data.addOn[5] = true;
    data.savedFlags[49] = true;
    data.suspendTime = 1'700'000'000.5;

    const nlohmann::json json = gameDataToJson(data);
    for (const char* key : {"cats", "goods", "stories", "hairballs", "hairballNum", "rules", "record", "setting",
                            "currentCatIndex", "hairball", "savedFlags", "tutorialStep", "suspendTime",
                            "adBoostInducementBaseTime", "placement", "addOn", "tapCount", "isShowData",
                            "boostInducementType", "isGoodsBoostInducement", "boostInducementRequest",
                            "isGoodsBoostInducementRequest", "boostInducementStartTime",
                            "goodsBoostInducementStartTime", "tapHairballEmptyCount"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    ASSERT_EQ(json["cats"].size(), 32u);
    EXPECT_EQ(json["cats"][2]["isUnlocked"], true);
    EXPECT_EQ(json["cats"][2]["effectedPrice"], "123456789012345678901234567890");
    EXPECT_EQ(json["goods"][0]["effectValue"].get<double>(), 2.81) << "the float's own digits";
    // Nothing above sets this field, so it shows the default of a fresh record, as do the tap
    // stock of 200 and the placement of -1.
    EXPECT_EQ(json["goods"][0]["effect"], 1);
    EXPECT_EQ(json["stories"][0]["isOpened"], false);
    EXPECT_EQ(json["hairball"], "-42");
    EXPECT_EQ(json["setting"]["isSE"], false);
    EXPECT_EQ(json["setting"]["isBGM"], true);
    EXPECT_EQ(json["rules"]["tapHairballStock"], 200);
    EXPECT_EQ(json["record"]["tapCountTotal"], "0");
    EXPECT_EQ(json["placement"][1], 4);
    EXPECT_EQ(json["placement"][0], -1);
    EXPECT_EQ(json["addOn"].size(), 20u);
    EXPECT_EQ(json["addOn"][5], true);
    EXPECT_EQ(json["savedFlags"].size(), 50u);
    EXPECT_EQ(json["savedFlags"][49], true);
    EXPECT_EQ(json["suspendTime"].get<double>(), 1'700'000'000.5);
}

TEST(GameDataJsonTest, ListsOnlyTheHairballsInUse) {
    GameData data;
    EXPECT_TRUE(gameDataToJson(data)["hairballs"].empty());
    data.hairballNum = 2;
    data.hairballs[1] = {3, BigInt(77), -1};
    // With a count of 2 only slots 0 and 1 are in use, so this amount in slot 2 must stay out of
    // the array.
    data.hairballs[2].amount = BigInt(99);
    const nlohmann::json hairballs = gameDataToJson(data)["hairballs"];
    ASSERT_EQ(hairballs.size(), 2u);
    EXPECT_EQ(hairballs[1], (nlohmann::json{{"kind", 3}, {"amount", "77"}, {"param", -1}}));
    // The count is bounded before it is used as a length: -3 lists nothing, and 100000 stops at
    // 256.
    for (const int count : {-3, 100000}) {
        data.hairballNum = count;
        EXPECT_EQ(gameDataToJson(data)["hairballs"].size(), count < 0 ? 0u : 256u) << count;
    }
}

TEST(GameDataJsonTest, TextIsTheSameJson) {
    GameData data;
    data.hairball = BigInt(12);
    // An indent of -1 asks for a single line; the default call below may break lines, so both are
    // compared as parsed values and not as text.
    const std::string line = gameDataToJsonText(data, -1);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(line), gameDataToJson(data));
    EXPECT_EQ(nlohmann::json::parse(gameDataToJsonText(data)), gameDataToJson(data));
}

}  // namespace

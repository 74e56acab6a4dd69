/*
 * Checks how the game starts, saves and resets its record through a key-value store. At start,
 * each of the three generations is loaded from its own key; one that cannot be read is copied
 * aside under a .bad key, reset alone and saved again. Most tests run a first start, change the
 * record or the stored bytes, then start again and compare. The store, the reset counter and the
 * list of sent events live on across such a restart, so the expected counts add up within a test.
 */
#include "model/SaveData.h"
#include "engine/headless/LogCapture.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameDataJson.h"
#include "model/LevelData.h"
#include "model/SaveDataCodec.h"
#include "model/ValueTables.h"
#include "model/savedata_generated.h"
#include "save/support/SaveTestSupport.h"
#include "testsupport/Files.h"
#include "testsupport/StoreFaults.h"

#include <nlohmann/json.hpp>

namespace {

using engine::Bytes;
using testsupport::AnalyticsEvent;

// Sent when the first generation is reset, except for the reset of a fresh install. Damage to the
// later generations sends nothing.
const AnalyticsEvent kResetEvent{"Error", "Save", "ResetSaveCount", 1};

class SaveDataTest : public testsupport::SaveTest {
protected:
    // The game starting again: a fresh record, then the start-up load.
    void restart() {
        // Dropping the record in memory first means that whatever a test sees afterwards came from
        // the store or from a reset, not from values left over. The store itself is kept.
        world.freshRecord();
        initGameData();
    }
};

TEST_F(SaveDataTest, FirstStartResetsAndSavesEveryGeneration) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    initGameData();
    const GameData& data = getGameData();

    for (const char* key : {"PASD", "PASDV2", "PASDV3"}) {
        EXPECT_EQ(store().typeOf(key), engine::ValueType::Binary) << key;
        EXPECT_FALSE(store().getBinary(key, {}).empty()) << key;
        EXPECT_FALSE(store().contains(std::string(key) + ".bad")) << "nothing to keep on a fresh install";
    }
    // The fallback of -1 tells a missing counter from a stored one. A fresh install counts as the
    // first reset, so later tests start from 1.
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 1);
    EXPECT_EQ(memoryStore->commitCount(), 1) << "the start's writes land together";
    EXPECT_TRUE(host.events().empty()) << "the first reset sends no event";
    EXPECT_EQ(store().typeOf("isDisableReviewDialog"), engine::ValueType::Bool);
    EXPECT_FALSE(store().getBool("isDisableReviewDialog", true));

    EXPECT_TRUE(data.cats[0].isUnlocked);
    EXPECT_EQ(data.cats[0].level, 1);
    // The price belongs to the next level: a cat at level 1 shows the price for level 2.
    EXPECT_EQ(data.cats[0].price, getCatPriceValue(0, 2)) << "level values are computed";
    EXPECT_FALSE(data.cats[1].isUnlocked);
    EXPECT_EQ(data.hairball, BigInt(0));
    EXPECT_EQ(data.rules.tapRecoveryStartTime, kStartClock);
    EXPECT_EQ(data.rules.rulesResetTime, kStartClock);
    EXPECT_EQ(data.suspendTime, kStartClock);
    EXPECT_EQ(data.adBoostInducementBaseTime, kStartClock);
    EXPECT_EQ(data.record.startTime, 1'700'000'000u);
    // The appearance time is not fixed, so only its range is checked: 60 seconds or more, and less
    // than 120.
    EXPECT_GE(data.rules.dreamAppearTime, 60.0);
    EXPECT_LT(data.rules.dreamAppearTime, 120.0);
    EXPECT_NE(data.placement[0], -1);
    EXPECT_NE(data.placement[1], -1);
    EXPECT_TRUE(log.contains("----- initGameData()"));
    EXPECT_TRUE(log.contains("initCalcTable"));
}

TEST_F(SaveDataTest, ALaterStartLoadsWhatWasSaved) {
    initGameData();
    GameData& data = getGameData();
    data.cats[4].isUnlocked = true;
    data.cats[4].level = 25;
    data.goods[2].isUnlocked = true;
    data.goods[2].level = 3;
    data.hairball = BigInt("98765432109876543210");
    data.hairballNum = 2;
    data.hairballs[0].param = 51;
    data.hairballs[1].amount = BigInt(55);
    data.hairballs[1].param = 332;
    data.placement[5] = 2;
    data.rules.dreamTapHairballCount = 17;
    data.addOn[1] = true;
    ASSERT_TRUE(saveGameData());
    // Changing the levels above leaves the computed values behind. They are not saved but do
    // appear in the JSON, so they must be refreshed before the snapshot or the comparison after
    // the restart would fail.
    updateLevelData();  // what the start will recompute
    const nlohmann::json saved = gameDataToJson(data);

    restart();
    EXPECT_EQ(gameDataToJson(getGameData()), saved);
    EXPECT_EQ(getGameData().cats[4].price, getCatPriceValue(4, 26)) << "recomputed from the level";
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 1);
    EXPECT_TRUE(host.events().empty());
}

TEST_F(SaveDataTest, SavingIsOneBatchOfAllThreeGenerations) {
    initGameData();
    const int commits = memoryStore->commitCount();
    getGameData().hairball = BigInt(5);
    EXPECT_TRUE(saveGameData());
    // Three keys are written but only one commit is counted, so the generations in the store
    // always belong to the same save.
    EXPECT_EQ(memoryStore->commitCount(), commits + 1);
    GameData loaded;
    ASSERT_TRUE(savecodec::decodeV1(store().getBinary("PASD", {}), loaded));
    EXPECT_EQ(loaded.hairball, BigInt(5));
}

TEST_F(SaveDataTest, TheGenerationsKeysComeInTheirOrder) {
    const std::array<std::string, 3> expected{"PASD", "PASDV2", "PASDV3"};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(getSaveDataKeys()[i], expected[i]) << i;
}

TEST_F(SaveDataTest, ASaveTheStoreRefusesKeepsThePreviousSaveWhole) {
    engine::TemporaryFolder dir{"hb-store"};
    const std::string path = dir.file("store.sqlite");
    // A store backed by a real file is needed here, because the write failure is planted in the
    // database itself. It is put in place before the first start so that the whole test runs on
    // it, and memoryStore is cleared as it is no longer the store in use.
    engine::setKeyValueStore(engine::SqliteKeyValueStore::open(path));
    memoryStore = nullptr;
    initGameData();
    getGameData().hairball = BigInt(1);
    ASSERT_TRUE(saveGameData());
    const Bytes v1 = store().getBinary("PASD", {});
    const Bytes v2 = store().getBinary("PASDV2", {});

    // The last of the three writes fails: the first two must not land either.
    ASSERT_TRUE(testsupport::refuseWritesOf(path, "PASDV3"));
    // The hairball total is stored in the first generation and placement in the second, so both
    // blobs would differ from their copies if either write had landed.
    getGameData().hairball = BigInt(2);
    getGameData().placement[3] = 1;
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    EXPECT_FALSE(saveGameData()) << "a failed save is not reported as done";
    EXPECT_TRUE(log.contains("saveGameData: the store did not keep the save; the previous one remains"));
    EXPECT_TRUE(store().getBinary("PASD", {}) == v1);
    EXPECT_TRUE(store().getBinary("PASDV2", {}) == v2);
}

TEST_F(SaveDataTest, ADamagedFirstGenerationIsKeptThenResetAndCounted) {
    initGameData();
    getGameData().placement[4] = 2;
    getGameData().addOn[2] = true;
    getGameData().hairball = BigInt(999);
    ASSERT_TRUE(saveGameData());
    const Bytes damaged(200, 0x5c);
    // The damage is done after a good save, so the other two generations still hold the placement
    // and add-on set above and can show that they load on their own.
    store().setBinary("PASD", damaged);

    restart();
    EXPECT_EQ(store().getBinary("PASD.bad", {}), damaged) << "the damaged bytes are kept";
    EXPECT_EQ(getGameData().hairball, BigInt(0)) << "the first generation was reset";
    EXPECT_TRUE(getGameData().cats[0].isUnlocked);
    EXPECT_EQ(getGameData().placement[4], 2) << "the other generations still load";
    EXPECT_TRUE(getGameData().addOn[2]);
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 2);
    EXPECT_EQ(host.events(), std::vector<AnalyticsEvent>{kResetEvent});
    GameData reloaded;
    EXPECT_TRUE(savecodec::decodeV1(store().getBinary("PASD", {}), reloaded)) << "and saved again";

    // A second damage of other bytes keeps both; the same bytes again are not kept twice.
    const Bytes damagedAgain(150, 0x33);
    store().setBinary("PASD", damagedAgain);
    restart();
    // The previous restart replaced the damaged blob with a good one, so the same bytes have to be
    // planted again. They match PASD.bad2, so no third copy is made, but the reset still counts:
    // one first start and three damaged ones give 4, with 3 events.
    store().setBinary("PASD", damagedAgain);
    restart();
    EXPECT_EQ(store().getBinary("PASD.bad", {}), damaged);
    EXPECT_EQ(store().getBinary("PASD.bad2", {}), damagedAgain);
    EXPECT_FALSE(store().contains("PASD.bad3"));
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 4);
    EXPECT_EQ(host.events().size(), 3u);
}

TEST_F(SaveDataTest, AnotherVersionIsTreatedAsMissingButKept) {
    initGameData();
    flatbuffers::FlatBufferBuilder b;
    // The buffer is well formed and has the right identifier; only its version is unknown. It goes
    // through the same path as damaged bytes, so a save from another version is still there under
    // the .bad key after the reset.
    const auto version = b.CreateString("0.2.0");
    savedata::SaveDataBuilder root(b);
    root.add_version(version);
    b.Finish(root.Finish(), "PASD");
    const Bytes newer(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize());
    store().setBinary("PASD", newer);

    restart();
    EXPECT_EQ(store().getBinary("PASD.bad", {}), newer);
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 2);
    EXPECT_EQ(host.events(), std::vector<AnalyticsEvent>{kResetEvent});
}

TEST_F(SaveDataTest, EachLaterGenerationResetsAlone) {
    initGameData();
    GameData& data = getGameData();
    data.cats[2].isUnlocked = true;
    data.cats[2].level = 9;
    data.placement[2] = 1;
    data.rules.dreamTapHairballCount = 30;
    data.addOn[0] = true;
    ASSERT_TRUE(saveGameData());

    store().setBinary("PASDV2", Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    restart();
    EXPECT_EQ(getGameData().cats[2].level, 9);
    // Placement and the dream tap count belong to the second generation and are lost with it,
    // while the cat level comes from the first and the add-on from the third.
    EXPECT_EQ(getGameData().rules.dreamTapHairballCount, 0);
    EXPECT_EQ(getGameData().placement[2], -1);
    EXPECT_NE(getGameData().placement[1], -1) << "prescribed places filled in by the reset";
    EXPECT_TRUE(getGameData().addOn[0]);
    EXPECT_EQ(store().getBinary("PASDV2.bad", {}), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 1) << "only first-generation resets count";
    EXPECT_TRUE(host.events().empty());

    // Removing the key differs from damaging it: the generation is reset and written again, but no
    // .bad copy appears.
    store().remove("PASDV3");
    restart();
    EXPECT_FALSE(getGameData().addOn[0]);
    EXPECT_EQ(getGameData().cats[2].level, 9);
    EXPECT_FALSE(store().contains("PASDV3.bad")) << "a missing blob has nothing to keep";
    EXPECT_TRUE(store().contains("PASDV3"));
}

TEST_F(SaveDataTest, ADamagedThirdGenerationIsKeptAndResetAlone) {
    initGameData();
    getGameData().addOn[0] = true;
    getGameData().cats[2].level = 9;
    ASSERT_TRUE(saveGameData());
    Bytes damaged = store().getBinary("PASDV3", {});
    ASSERT_GT(damaged.size(), 8u);
    // The size check above ensures that at least 4 bytes remain, so the blob counts as damaged and
    // not as missing.
    damaged.resize(damaged.size() / 2);  // a blob cut short, not a missing one

    store().setBinary("PASDV3", damaged);
    restart();
    EXPECT_FALSE(getGameData().addOn[0]) << "the third generation was reset";
    EXPECT_EQ(getGameData().cats[2].level, 9) << "the others still load";
    EXPECT_EQ(store().getBinary("PASDV3.bad", {}), damaged) << "the damaged bytes are kept";
    EXPECT_EQ(store().getInteger("resetSaveCount", -1), 1);
    GameData reloaded;
    EXPECT_TRUE(savecodec::decodeV3(store().getBinary("PASDV3", {}), reloaded)) << "and saved again";
}

TEST_F(SaveDataTest, ASecondGenerationWithoutAWindowGetsThePrescribedPlaces) {
    // The second generation is loaded directly, without a start before it. The places it fills in
    // depend on the goods and stories already in the record, so in a normal start the first
    // generation has to be loaded earlier.
    GameData& data = getGameData();
    // Goods 3 (slot 2, type 4) is made and its story opened; nothing is placed yet.
    data.goods[3].isUnlocked = true;
    data.stories[3].isOpened = true;
    GameData unplaced = data;
    unplaced.placement.fill(-1);
    store().setBinary("PASDV2", savecodec::encodeV2(unplaced));
    ASSERT_TRUE(loadGameDataV2());
    EXPECT_EQ(data.placement[0], 0);
    EXPECT_EQ(data.placement[1], 0);
    EXPECT_EQ(data.placement[2], 0) << "slot 2's option 0 is goods type 4";

    GameData placed = unplaced;
    // Slot 1 is the window, and its value decides the matter: -1 means the player has placed
    // nothing yet and the prescribed places are filled in, while 3 keeps the stored placement as
    // it is.
    placed.placement[1] = 3;
    store().setBinary("PASDV2", savecodec::encodeV2(placed));
    // Clears the places given by the first load, so slot 2 cannot pass or fail on a leftover
    // value.
    data.placement.fill(-1);
    ASSERT_TRUE(loadGameDataV2());
    EXPECT_EQ(data.placement[1], 3);
    EXPECT_EQ(data.placement[2], -1) << "with a window set, nothing is placed for the player";
}

TEST_F(SaveDataTest, ResetGameDataStartsOver) {
    initGameData();
    GameData& data = getGameData();
    data.hairball = BigInt(50);
    data.addOn[1] = true;
    data.cats[3].isUnlocked = true;
    // Moving the clock separates the two time stamps: a reset that kept the one from the first
    // start would miss the expected value by 100 seconds.
    clock->advance(100);
    resetGameData();
    // The reference taken before the reset is still used, so the reset has to work on the same
    // record in place. The checks touch all three generations: the total, the add-on and the
    // placement.
    EXPECT_EQ(data.hairball, BigInt(0));
    EXPECT_FALSE(data.addOn[1]);
    EXPECT_FALSE(data.cats[3].isUnlocked);
    EXPECT_EQ(data.cats[0].level, 1);
    EXPECT_EQ(data.rules.tapRecoveryStartTime, kStartClock + 100);
    EXPECT_NE(data.placement[1], -1);
}

}  // namespace

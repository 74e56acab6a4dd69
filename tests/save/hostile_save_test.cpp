// Saves crafted to hurt: each loads soundly at start, and whatever did not load as it was is kept
// under ".bad" byte for byte. Also a store that refuses the start's commit.

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "app/KeyValueDefaults.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/headless/LogCapture.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/SaveData.h"
#include "model/SaveDataCodec.h"
#include "model/savedata_generated.h"
#include "save/support/SaveTestSupport.h"
#include "testsupport/StoreFaults.h"

namespace {

using engine::Bytes;

// A first-generation blob of the fields the cases need, each settable to what the game itself
// never writes.
struct CraftedV1 {
    // Amounts are stored as decimal text, so a case can put any string here. The defaults make up
    // a save that loads, and each case changes just the fields it is about.
    std::string hairball = "123";
    std::string hairballTotal = "456";
    std::string storedAmount = "7";
    std::int32_t storedKind = 1;
    std::int32_t storedFrameId = 52;
    std::int32_t tutorialStep = 2;
    std::int32_t tapHairballStock = 150;
    double tapRecoveryStartTime = 1000.0;
    double dreamAppearTime = 70.0;
    double suspendTime = 2000.0;
    std::uint8_t isBoost = 0;
    double boostElapsedTime = 0.0;
    double dreamElapsedTime = 0.0;
    double goodsMakeStartTime = 0.0;
    double goodsMakeTime = 0.0;

    // Builds the blob directly with FlatBuffers instead of the game's encoder, so values reach the
    // loader as given. Strings, vectors and child tables all have to be finished before the root's
    // builder starts, since FlatBuffers does not allow one table to be built inside another.
    Bytes build() const {
        flatbuffers::FlatBufferBuilder b;
        const auto version = b.CreateString(savecodec::kVersionV1);
        // Cat 0 and goods 0 are unlocked, so that a vector moved by 4 bytes still verifies: its
        // length is then read from that unlocked flag.
        const savedata::CatData cats[] = {{1, 1, 0.0}, {0, 0, 0.0}, {1, 9, 0.0}};
        const auto catVector = b.CreateVectorOfStructs(cats, 3);
        const savedata::GoodsData goods[] = {{1, 3, goodsMakeStartTime, goodsMakeTime}, {0, 0, 0.0, 0.0}};
        const auto goodsVector = b.CreateVectorOfStructs(goods, 2);
        const auto amount = b.CreateString(storedAmount);
        const flatbuffers::Offset<savedata::HairballData> stored[] = {
            savedata::CreateHairballData(b, storedKind, amount, storedFrameId)};
        const auto hairballVector = b.CreateVector(stored, 1);
        // The nested CreateString is safe to write as an argument: it runs to its end before
        // CreateRecordData opens its table.
        const auto record = savedata::CreateRecordData(b, 0, 0, b.CreateString(hairballTotal));
        const auto hairballText = b.CreateString(hairball);
        // A struct, not a table: add_gameRulesData copies it into the root itself, so it needs no
        // offset made beforehand.
        const savedata::GameRulesData rules(isBoost, boostElapsedTime, 0.0, tapHairballStock, tapRecoveryStartTime, 0,
                                            dreamElapsedTime, dreamAppearTime, 0, 0.0);
        savedata::SaveDataBuilder root(b);
        root.add_version(version);
        root.add_catData(catVector);
        root.add_goodsData(goodsVector);
        root.add_hairballData(hairballVector);
        root.add_recordData(record);
        root.add_hairball(hairballText);
        // Matches the single entry in the hairball vector above.
        root.add_hairballNum(1);
        root.add_gameRulesData(&rules);
        root.add_suspendTime(suspendTime);
        root.add_tutorialStep(tutorialStep);
        b.Finish(root.Finish(), savecodec::kFileIdentifier);
        // The builder owns its buffer and frees it on return, so the finished bytes are copied
        // out.
        return Bytes(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize());
    }
};

// Moves where the root table's vector field `id` points by `by` bytes.
Bytes withShiftedVector(Bytes bytes, int id, std::uint32_t by) {
    // The buffer begins with the offset of the root table, and the table begins with the signed
    // distance back to its vtable.
    std::uint8_t* table = bytes.data() + flatbuffers::ReadScalar<flatbuffers::uoffset_t>(bytes.data());
    const std::uint8_t* vtable = table - flatbuffers::ReadScalar<flatbuffers::soffset_t>(table);
    // A vtable has two 16-bit sizes, 4 bytes in all, and then one 16-bit entry for each field, so
    // the entry of field 1 is at byte 6. The entry is 0 for a field that was not written, so `id`
    // must name one that build() adds.
    const auto field = flatbuffers::ReadScalar<flatbuffers::voffset_t>(vtable + 4 + 2 * id);
    std::uint8_t* offset = table + field;
    // The stored offset counts from its own position, so adding to it moves the target by as many
    // bytes. With 4, the length is read from where the first element began: a 1 there makes a
    // vector of one element, which still fits in the buffer.
    flatbuffers::WriteScalar(offset, flatbuffers::ReadScalar<flatbuffers::uoffset_t>(offset) + by);
    return bytes;
}

// Tells whether FlatBuffers itself accepts the bytes. The null argument leaves the file identifier
// unchecked, so this is about structure only.
bool verifies(const Bytes& bytes) {
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    return verifier.VerifyBuffer<savedata::SaveData>(nullptr);
}

// Makes a second-generation blob with the game's own encoder, from a default record in which only
// the placement and one counter are changed. Cases about the placement alone leave the counter at
// 0.
Bytes v2WithPlacement(std::array<std::int32_t, GameData::kPlacementSlotCount> placement,
                      std::int32_t dreamTapHairballCount = 0) {
    GameData data;
    data.placement = placement;
    data.rules.dreamTapHairballCount = dreamTapHairballCount;
    return savecodec::encodeV2(data);
}

const std::string kNotANumber = "not a number";

// The value under key with its type, to compare a kept copy with what was planted.
std::string storedValue(const engine::KeyValueStore& store, const std::string& key) {
    // The type's name goes in front so that a copy kept under another type does not pass as equal.
    // Only binary, text and integer values are spelled out; a case that plants another type needs
    // its own line here, or just the type names are compared.
    const std::optional<engine::ValueType> type = store.typeOf(key);
    if (!type) return "(missing)";
    std::string value = engine::valueTypeName(*type);
    value += ": ";
    if (*type == engine::ValueType::Binary) {
        const Bytes bytes = store.getBinary(key, {});
        value.append(bytes.begin(), bytes.end());
    }
    if (*type == engine::ValueType::Text) value += store.getText(key, {});
    if (*type == engine::ValueType::Integer) value += std::to_string(store.getInteger(key, 0));
    return value;
}

// One kind of bad save and what must become of it. In the cases below, a reset always comes with a
// kept copy; a copy without a reset means that one field was lost while the rest loaded; neither
// means that values were only brought into range.
struct HostileCase {
    const char* name;
    const char* key;
    std::function<void(engine::KeyValueStore&)> plant;
    bool reset;  // the generation starts over
    bool kept;   // what was planted is kept under key + ".bad"
    std::function<void(const GameData&)> check;
};

class HostileSaveTest : public testsupport::SaveTest {
protected:
    // The game's own start: key-value defaults, then the save data.
    void start() {
        // Runs several times within a test, once to set up a good store and again to load what has
        // been planted in it.
        world.freshRecord();
        app::giveKeyValueDefaults();
        initGameData();
    }
};

// Takes each case through the same steps: start and save a good store, plant the bad value, start
// again and check the record, then save and start once more to see that the result lasts.
TEST_F(HostileSaveTest, EachCraftedSaveLoadsSoundlyAndWhatDidNotLoadAsItWasIsKept) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Turns a change of the default blob into a function that plants the changed blob. The change
    // is captured by value, because the returned function runs long after this call has ended.
    const auto crafted = [](std::function<void(CraftedV1&)> change) {
        return [change](engine::KeyValueStore& store) {
            CraftedV1 blob;
            change(blob);
            store.setBinary("PASD", blob.build());
        };
    };
    // The vector field `id` moved by 4 bytes: it still verifies, but its structs are misaligned.
    const auto misaligned = [](int id) {
        return [id](engine::KeyValueStore& store) {
            const Bytes shifted = withShiftedVector(CraftedV1().build(), id, 4);
            // Shows that the verifier does not catch this damage, so the loader needs a check of
            // its own. A failure here leaves only this lambda, and the case goes on without its
            // planted value.
            ASSERT_TRUE(verifies(shifted)) << "only the alignment is wrong";
            store.setBinary("PASD", shifted);
        };
    };
    // The levels 9 and 3 come from CraftedV1::build(), and a record that had been started over
    // would not have them.
    const auto loadsTheRest = [](const GameData& data) {
        EXPECT_EQ(data.cats[2].level, 9) << "the rest of the record loads";
        EXPECT_EQ(data.goods[0].level, 3);
    };
    // The crafted blob has cat 2 unlocked and the reset record has it locked, which tells the two
    // apart.
    const auto resetFirst = [](const GameData& data) {
        EXPECT_FALSE(data.cats[2].isUnlocked) << "the record was reset";
        EXPECT_EQ(data.cats[0].level, 1);
    };
    const HostileCase cases[] = {
        {"misaligned cats", "PASD", misaligned(1), true, true, resetFirst},
        {"misaligned goods", "PASD", misaligned(2), true, true, resetFirst},
        {"a million-digit amount", "PASD", crafted([](CraftedV1& b) { b.hairball.assign(1'000'000, '9'); }), false,
         true,
         [&](const GameData& data) {
             // The amount becomes 0 and is not cut to a shorter number. Its neighbour 456 still
             // loads, so one unreadable amount does not cost the whole generation, but as a value
             // was lost the blob is kept.
             EXPECT_EQ(data.hairball, BigInt(0));
             EXPECT_EQ(data.record.hairballTotal, BigInt(456));
             loadsTheRest(data);
         }},
        {"an amount that is not decimal", "PASD", crafted([](CraftedV1& b) { b.storedAmount = "+5"; }), false, true,
         [&](const GameData& data) {
             // A lenient parser would read "+5" as 5; here the text counts as unreadable, so it
             // gives 0 and a kept copy.
             EXPECT_EQ(data.hairballs[0].amount, BigInt(0));
             EXPECT_EQ(data.hairball, BigInt(123));
             loadsTheRest(data);
         }},
        {"negative amounts", "PASD",
         crafted([](CraftedV1& b) {
             b.hairball = "-5";
             b.storedAmount = "-99999999999999999999";
         }),
         false, false,
         [&](const GameData& data) {
             // A negative amount is readable, unlike the two cases before, so it is raised to 0
             // and no copy is kept.
             EXPECT_EQ(data.hairball, BigInt(0));
             EXPECT_EQ(data.hairballs[0].amount, BigInt(0));
             loadsTheRest(data);
         }},
        {"times that are not numbers", "PASD",
         crafted([&](CraftedV1& b) {
             b.tapRecoveryStartTime = nan;
             b.suspendTime = -inf;
             b.dreamAppearTime = inf;
         }),
         false, false,
         [&](const GameData& data) {
             // Values that are not finite have no nearest bound, so they take what a reset would
             // give. For the start times that is the clock's time; the appear time is only held to
             // its range, from 60 up to but not including 120.
             EXPECT_EQ(data.rules.tapRecoveryStartTime, kStartClock) << "the reset's value: now";
             EXPECT_EQ(data.suspendTime, kStartClock);
             EXPECT_GE(data.rules.dreamAppearTime, 60.0);
             EXPECT_LT(data.rules.dreamAppearTime, 120.0);
             loadsTheRest(data);
         }},
        // A boost that never ends, a making a year long, times after now (a clock set back).
        {"times the game never reaches", "PASD",
         crafted([](CraftedV1& b) {
             b.isBoost = 1;
             b.boostElapsedTime = -1e300;
             b.dreamElapsedTime = 1e300;
             b.dreamAppearTime = -5.0;
             b.goodsMakeStartTime = kStartClock + 365 * 86400.0;
             b.goodsMakeTime = 31'536'000.0;
             b.suspendTime = -1e300;
             b.tapRecoveryStartTime = kStartClock + 1e9;
         }),
         false, false,
         [&](const GameData& data) {
             // Finite values move to the nearest bound instead: -1e300 as suspend time gives 0
             // here, where minus infinity above gave the current time. Start times that lie ahead
             // of the clock are pulled back to now.
             EXPECT_TRUE(data.rules.isBoost);
             EXPECT_EQ(data.rules.boostElapsedTime, 0.0) << "a boost of at most its 30 s";
             EXPECT_EQ(data.rules.dreamElapsedTime, GameData::kDreamAppearTimeMax);
             EXPECT_EQ(data.rules.dreamAppearTime, 0.0);
             EXPECT_EQ(data.goods[0].makeStartTime, kStartClock);
             EXPECT_EQ(data.goods[0].makeTime, GameData::kGoodsMakeTime);
             EXPECT_EQ(data.suspendTime, 0.0);
             EXPECT_EQ(data.rules.tapRecoveryStartTime, kStartClock);
             loadsTheRest(data);
         }},
        {"counters, steps and hairballs outside their meaning", "PASD",
         crafted([](CraftedV1& b) {
             b.tutorialStep = 99;
             b.tapHairballStock = -4;
             b.storedKind = 9;
             b.storedFrameId = 77;
         }),
         false, false,
         [&](const GameData& data) {
             // The step and the stock go to the nearest bound, 99 to the highest step and -4 to 0.
             // The frame 77 does not: it is replaced by one that fits the selected cat.
             EXPECT_EQ(data.tutorialStep, GameData::kTutorialStepMax);
             EXPECT_EQ(data.rules.tapHairballStock, 0);
             EXPECT_EQ(data.hairballs[0].kind, 4);
             EXPECT_EQ(data.hairballs[0].param, 51) << "a frame of the selected cat (number 5)";
             loadsTheRest(data);
         }},
        {"a save row of text", "PASD", [](engine::KeyValueStore& store) { store.setText("PASD", kNotANumber); },
         true, true, resetFirst},
        {"a save row of an integer", "PASDV3", [](engine::KeyValueStore& store) { store.setInteger("PASDV3", 7); },
         true, true, [](const GameData& data) { EXPECT_FALSE(data.addOn[1]); }},
        {"a room entry naming no wallpaper", "PASDV2",
         [](engine::KeyValueStore& store) {
             store.setBinary("PASDV2", v2WithPlacement({9, 3, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 1000));
         },
         false, false,
         [](const GameData& data) {
             // Only the bad entry is replaced, so 9 becomes 0 while the 3 and the 1 beside it
             // stay. The counter of 1000 in the same blob is brought down to its limit.
             EXPECT_EQ(data.placement[0], 0) << "the room's prescribed place";
             EXPECT_EQ(data.placement[1], 3) << "a good window stays";
             EXPECT_EQ(data.placement[2], 1);
             EXPECT_EQ(data.rules.dreamTapHairballCount, GameData::kDreamTapAppearHairballNum);
         }},
        {"a window entry naming no window", "PASDV2",
         [](engine::KeyValueStore& store) {
             store.setBinary("PASDV2", v2WithPlacement({2, 12, 1, 5, -1, -1, -1, -1, -1, -1, -1, -1}));
         },
         false, false,
         [](const GameData& data) {
             // What is allowed depends on the slot: 12 in slot 1 falls back to 0, and 5 in slot 3
             // falls back to the empty value -1.
             EXPECT_EQ(data.placement[0], 2) << "a good room stays";
             EXPECT_EQ(data.placement[1], 0) << "the window's prescribed place";
             EXPECT_EQ(data.placement[2], 1);
             EXPECT_EQ(data.placement[3], -1) << "slot 3 offers two options only";
         }},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so that a '.bad' copy or a reset count from the case before
        // cannot be taken for this one's.
        engine::setKeyValueStore(std::make_unique<engine::MemoryKeyValueStore>());
        // Several checks compare loaded times with kStartClock exactly, so the clock has to stand
        // there when the save is loaded.
        clock->set(kStartClock);
        start();
        GameData& data = getGameData();
        // Set for the 'PASDV3' case: it expects false after the load, which proves that this
        // generation really started over and did not keep its last save.
        data.addOn[1] = true;
        ASSERT_TRUE(saveGameData());
        c.plant(store());
        const std::string badKey = std::string(c.key) + ".bad";
        // The default of -1 keeps a missing counter apart from a counter of 0.
        const std::int64_t resets = store().getInteger("resetSaveCount", -1);
        // Has to be read between planting and starting, since the start writes over this key.
        const std::string original = storedValue(store(), c.key);

        start();
        if (c.kept) {
            EXPECT_TRUE(storedValue(store(), badKey) == original) << "kept byte for byte";
        } else {
            EXPECT_FALSE(store().contains(badKey));
        }
        // Only a reset of 'PASD' raises the counter; the 'PASDV3' case starts its generation over
        // and leaves the count as it was.
        const bool countsAReset = c.reset && std::string(c.key) == "PASD";
        EXPECT_EQ(store().getInteger("resetSaveCount", -1), resets + (countsAReset ? 1 : 0));
        c.check(getGameData());
        // Holds before any further save, also where text or an integer was planted, so the start
        // itself has already written a proper blob back.
        EXPECT_EQ(store().typeOf(c.key), engine::ValueType::Binary);

        // The next save replaces the original, and a later start loads the save as it is.
        ASSERT_TRUE(saveGameData());
        // A copy and not a reference, because the next start() loads into the record that
        // getGameData() returns.
        const GameData saved = getGameData();
        start();
        // The third start must neither write over the kept copy nor make one where none was due,
        // which it would do if the corrected save still failed to load.
        EXPECT_TRUE(storedValue(store(), badKey) == (c.kept ? original : "(missing)"));
        EXPECT_EQ(getGameData().hairball, saved.hairball);
        EXPECT_EQ(getGameData().placement, saved.placement);
    }
}

TEST_F(HostileSaveTest, ADamagedSaveIsNeverReplacedBeforeItsCopyIsCommitted) {
    engine::TemporaryFolder dir{"hb-store"};
    const std::string path = dir.file("store.sqlite");
    // A store in a real file, because the helpers that refuse and allow writes work on the
    // database at this path.
    engine::setKeyValueStore(engine::SqliteKeyValueStore::open(path));
    start();
    // The test tells three records apart by this amount: 500 was saved before the damage, 0 is a
    // reset record and 5 is the later play.
    getGameData().hairball = BigInt(500);
    ASSERT_TRUE(saveGameData());
    const Bytes damaged(120, 0xd5);
    // Planted while writes still work; the 120 bytes are the size that the log message names at
    // the end.
    store().setBinary("PASD", damaged);

    // A full disk: no batch commits, and a refused batch leaves the kept values as they were.
    ASSERT_TRUE(testsupport::refuseAllWrites(path));
    {
        engine::headless::LogCapture& log = world.log();
        log.clear();  // what is logged from here on
        start();
        EXPECT_FALSE(log.contains("kept its")) << "nothing is said to be kept before it is:\n" << log.all();
    }
    EXPECT_EQ(getGameData().hairball, BigInt(0)) << "the session plays on a reset record";
    // With no copy in place, these bytes are the only ones left of the save, so the start must
    // leave them where they are.
    EXPECT_TRUE(store().getBinary("PASD", {}) == damaged);
    EXPECT_FALSE(store().contains("PASD.bad"));

    getGameData().hairball = BigInt(5);
    EXPECT_FALSE(saveGameData()) << "a refused save is not reported as done";
    EXPECT_TRUE(store().getBinary("PASD", {}) == damaged);
    EXPECT_FALSE(saveGameDataV1()) << "nor may one generation overwrite the damaged save alone";

    // Once the store takes commits again, the copy lands with the save that replaces it.
    ASSERT_TRUE(testsupport::allowWrites(path));
    {
        engine::headless::LogCapture& log = world.log();
        // Cleared again so that the message must come from the save that succeeds, not from the
        // attempts that were refused.
        log.clear();  // what is logged from here on
        ASSERT_TRUE(saveGameData());
        EXPECT_TRUE(log.contains("kept its 120 bytes as 'PASD.bad'")) << log.all();
    }
    EXPECT_TRUE(store().getBinary("PASD.bad", {}) == damaged);
    GameData saved;
    // Decodes the blob read back from the store, because the record in memory holds 5 whether or
    // not the save reached it.
    ASSERT_TRUE(savecodec::decodeV1(store().getBinary("PASD", {}), saved));
    EXPECT_EQ(saved.hairball, BigInt(5));
}

}  // namespace

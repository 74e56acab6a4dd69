/*
 * Pins down how a game record becomes three separate FlatBuffers blobs, called generations, and
 * how each is read back. The layout tests encode one filled record and read it by raw field ids
 * and byte offsets, so a moved field shows even when encoder and decoder still agree with each
 * other. The round trip sends that record through the three encoders and decoders. The remaining
 * tests give the decoders damaged or hand-built buffers and check what is refused, repaired with a
 * warning or left alone. Those that look for warnings clear the shared log before the decode they
 * examine.
 */
#include "model/SaveDataCodec.h"
#include "engine/headless/LogCapture.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <nlohmann/json.hpp>

#include "model/GameDataJson.h"
#include "model/savedata_generated.h"
#include "model/savedata_v2_generated.h"
#include "model/savedata_v3_generated.h"
#include "save/support/SaveTestSupport.h"
#include "testsupport/Files.h"

namespace {

using engine::Bytes;

// A record whose every saved field differs from its default.
GameData distinctiveRecord() {
    GameData data;
    for (int i = 0; i < GameData::kCatCapacity; ++i) {
        auto& cat = data.cats[static_cast<std::size_t>(i)];
        // Flags follow a pattern over the index and numbers grow with it, so an element read from
        // the wrong place gives a wrong value. Index 3, for example, is locked with level 13 and
        // select time 1003.5. The fractions are exact in binary, which lets the tests compare
        // doubles for equality.
        cat.isUnlocked = i % 2 == 0;
        cat.level = 10 + i;
        cat.selectTime = 1000.5 + i;
    }
    for (int i = 0; i < GameData::kGoodsCapacity; ++i) {
        auto& goods = data.goods[static_cast<std::size_t>(i)];
        goods.isUnlocked = i % 3 == 0;
        goods.level = i;
        goods.makeStartTime = 2000.25 + i;
        goods.makeTime = 0.75 * i;  // within a making's 30 s
    }
    for (int i = 0; i < GameData::kStoryCapacity; i += 4) data.stories[static_cast<std::size_t>(i)].isOpened = true;
    data.hairballNum = 3;
    for (int i = 0; i < GameData::kHairballCapacity; ++i) {
        auto& h = data.hairballs[static_cast<std::size_t>(i)];
        h.kind = i % 5;
        h.amount = BigInt("123456789012345678901234567890") + BigInt(i);
        // Slot 9 gets 10 * (1 + 9) + 1 + 0 = 101, which the layout test expects. The cat number
        // stays within 1 to 15 and the variant within 1 to 3.
        h.param = 10 * (1 + i % 15) + 1 + i % 3;  // a frame id: cat number and variant
    }
    data.rules.isBoost = true;
    data.rules.boostElapsedTime = 12.5;
    data.rules.lastTapTime = 1'699'999'100.5;
    data.rules.tapHairballStock = 77;
    data.rules.tapRecoveryStartTime = 1'699'999'200.5;
    data.rules.isDreamTimerStarted = true;
    data.rules.dreamElapsedTime = 40.125;
    data.rules.dreamAppearTime = 700.0;
    data.rules.isDreamAppearTimeRenew = true;
    data.rules.rulesResetTime = 1'600'000'000.0;
    data.rules.dreamTapHairballCount = 42;
    data.rules.isDreamTapAppear = true;
    data.record.tapCountTotal = BigInt("999999999999999999");
    data.record.kindOneHairballTotal = BigInt(11);
    data.record.hairballTotal = BigInt("5000000000000000000000");
    data.record.hairballMax = BigInt(13);
    data.record.tapProduction = BigInt(14);
    data.record.autoProduction = BigInt(15);
    data.record.startTime = 1'650'000'000;
    data.setting = {false, true, false};
    data.currentCatIndex = 7;
    data.hairball = BigInt("31415926535897932384626433832795");
    for (int i = 0; i < GameData::kSavedFlagCount; i += 3) data.savedFlags[static_cast<std::size_t>(i)] = true;
    data.tutorialStep = 5;
    data.suspendTime = 1'699'999'300.75;
    data.adBoostInducementBaseTime = 1'699'999'400.5;
    // Every entry is an option its slot offers, or -1 for an empty slot. decodeV2 turns an option
    // out of range into -1, so a larger number here would make the round trip differ from its
    // source.
    data.placement = {2, 3, 1, 0, -1, 2, 1, 0, 4, 3, 2, 1};
    for (int i = 0; i < GameData::kAddOnCount; i += 2) data.addOn[static_cast<std::size_t>(i)] = true;
    return data;
}

// The three decoders write into one record in turn, and each fills only the part its generation
// carries: placement and the dream tap fields come from the second, add-ons from the third, the
// rest from the first. The result equals the source only after all three have run. Fields that no
// generation stores keep the defaults of the new record.
GameData decodeAll(const GameData& source) {
    GameData loaded;
    EXPECT_TRUE(savecodec::decodeV1(savecodec::encodeV1(source), loaded));
    EXPECT_TRUE(savecodec::decodeV2(savecodec::encodeV2(source), loaded));
    EXPECT_TRUE(savecodec::decodeV3(savecodec::encodeV3(source), loaded));
    return loaded;
}

// Copies the bytes out rather than casting the pointer, because a cast read from a byte buffer
// would break the aliasing and alignment rules. The bytes are taken in the host's order, so the
// result is the stored value on a little-endian machine, the order in which FlatBuffers writes.
template <typename T>
T readAt(const std::uint8_t* base, std::size_t offset) {
    T value;
    std::memcpy(&value, base + offset, sizeof value);
    return value;
}

// Turns a schema field id into its offset in the vtable. A vtable opens with two 16-bit entries,
// its own size and the table's size, so id 0 sits at 4 and id 7 at 4 + 2 * 7 = 18.
constexpr flatbuffers::voffset_t slot(int id) { return static_cast<flatbuffers::voffset_t>(4 + 2 * id); }

// The returned table points into the given bytes and does not copy them, so the buffer has to
// outlive it. Nothing is verified here, which is why callers pass only buffers that an encoder has
// just produced.
const flatbuffers::Table& rootTable(const Bytes& bytes) {
    return *flatbuffers::GetRoot<flatbuffers::Table>(bytes.data());
}

std::string textAt(const flatbuffers::Table& table, int id) {
    // An absent field yields a null pointer. The placeholder text turns that into an ordinary
    // failed comparison instead of a crash.
    const auto* text = table.GetPointer<const flatbuffers::String*>(slot(id));
    return text ? text->str() : "(missing)";
}

// Elements of a vector field as raw bytes: its length and where element 0 starts.
std::pair<flatbuffers::uoffset_t, const std::uint8_t*> vectorAt(const flatbuffers::Table& table, int id) {
    // The field holds an offset, which GetPointer follows to the vector. A vector begins with its
    // 32-bit element count, and the elements come right after it. An absent vector gives count 0
    // and a null pointer, so callers assert the count before they touch the elements.
    const auto* vector = table.GetPointer<const std::uint8_t*>(slot(id));
    if (!vector) return {0, nullptr};
    return {flatbuffers::ReadScalar<flatbuffers::uoffset_t>(vector), vector + sizeof(flatbuffers::uoffset_t)};
}

class SaveCodecTest : public testsupport::SaveTest {};

// Reads the buffer by field id and byte offset instead of through the generated accessors. Those
// accessors would follow a changed schema and still agree with the encoder, while saves already on
// devices keep the old layout.
TEST_F(SaveCodecTest, FirstGenerationHasTheStoredByteLayout) {
    const GameData data = distinctiveRecord();
    const Bytes bytes = savecodec::encodeV1(data);
    ASSERT_TRUE(flatbuffers::BufferHasIdentifier(bytes.data(), "PASD"));
    const flatbuffers::Table& root = rootTable(bytes);

    EXPECT_EQ(textAt(root, 0), "0.1.0");
    // The second argument is what GetField returns for an absent field. It differs from the
    // expected value here and below, so a field that was dropped or moved to another id cannot
    // pass by accident.
    EXPECT_EQ(root.GetField<std::int32_t>(slot(7), -1), 7);
    EXPECT_EQ(textAt(root, 8), "31415926535897932384626433832795");
    EXPECT_EQ(root.GetField<std::int32_t>(slot(10), -1), 3);
    EXPECT_EQ(root.GetField<double>(slot(12), 0), 1'699'999'300.75);
    EXPECT_EQ(root.GetField<std::int32_t>(slot(13), -1), 5);
    EXPECT_EQ(root.GetField<double>(slot(14), 0), 1'699'999'400.5);

    const auto [catCount, cats] = vectorAt(root, 1);
    ASSERT_EQ(catCount, 32u);
    // A cat is a struct stored inline: a one-byte flag at 0, padding up to the level at 4, then
    // the select time at 8. Element 3 therefore starts at byte 48, and its flag is 0 because only
    // even cats are unlocked.
    const std::uint8_t* cat3 = cats + 3 * 16;  // 16-byte elements
    EXPECT_EQ(cat3[0], 0);
    EXPECT_EQ(readAt<std::int32_t>(cat3, 4), 13);
    EXPECT_EQ(readAt<double>(cat3, 8), 1003.5);
    EXPECT_EQ(cats[0], 1);

    const auto [goodsCount, goods] = vectorAt(root, 2);
    ASSERT_EQ(goodsCount, 32u);
    // Goods carry one more double than cats, so an element is 24 bytes and element 3 starts at
    // byte 72. Its make time is 0.75 * 3 = 2.25.
    const std::uint8_t* goods3 = goods + 3 * 24;  // 24-byte elements
    EXPECT_EQ(goods3[0], 1);
    EXPECT_EQ(readAt<std::int32_t>(goods3, 4), 3);
    EXPECT_EQ(readAt<double>(goods3, 8), 2003.25);
    EXPECT_EQ(readAt<double>(goods3, 16), 2.25);

    const auto [storyCount, stories] = vectorAt(root, 3);
    ASSERT_EQ(storyCount, 32u);
    EXPECT_EQ(stories[4], 1);
    EXPECT_EQ(stories[5], 0);

    // Hairballs are tables, not structs, because their amount is text of varying length. The
    // vector therefore holds offsets, and Get follows one to its table.
    const auto* hairballs = root.GetPointer<const flatbuffers::Vector<flatbuffers::Offset<flatbuffers::Table>>*>(slot(4));
    ASSERT_TRUE(hairballs);
    ASSERT_EQ(hairballs->size(), 256u) << "every slot is stored, used or not";
    const flatbuffers::Table& hairball9 = *hairballs->Get(9);
    EXPECT_EQ(hairball9.GetField<std::int32_t>(slot(0), -1), 4);
    // Amounts are stored as decimal text since they exceed 64 bits. Slot 9 holds the base number
    // plus 9, which turns the final 890 into 899.
    EXPECT_EQ(textAt(hairball9, 1), "123456789012345678901234567899");
    EXPECT_EQ(hairball9.GetField<std::int32_t>(slot(2), 0), 101);

    const auto* record = root.GetPointer<const flatbuffers::Table*>(slot(5));
    ASSERT_TRUE(record);
    // The six big totals take ids 0 to 5 in this order, and the start time follows at id 6. Each
    // text is different, so two swapped totals would be noticed.
    const char* recordTexts[] = {"999999999999999999", "11", "5000000000000000000000", "13", "14", "15"};
    for (int id = 0; id < 6; ++id) EXPECT_EQ(textAt(*record, id), recordTexts[id]) << "record id " << id;
    EXPECT_EQ(record->GetField<std::int64_t>(slot(6), 0), 1'650'000'000);

    // A struct field lies inside the table itself, so GetStruct is used here where GetPointer
    // would wrongly follow an offset. The three flags take one byte each.
    const auto* setting = root.GetStruct<const std::uint8_t*>(slot(6));
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting[0], 0);
    EXPECT_EQ(setting[1], 1);
    EXPECT_EQ(setting[2], 0);

    const auto [flagCount, flags] = vectorAt(root, 9);
    ASSERT_EQ(flagCount, 50u);
    EXPECT_EQ(flags[3], 1);
    EXPECT_EQ(flags[4], 0);

    // Doubles inside a struct are aligned to 8 bytes, so each flag or 32-bit number that stands
    // before a double is padded out to 8. That is why the flag at 40 is followed by a double at
    // 48, and the stock at 24 by one at 32.
    const auto* rules = root.GetStruct<const std::uint8_t*>(slot(11));
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules[0], 1);
    EXPECT_EQ(readAt<double>(rules, 8), 12.5);
    EXPECT_EQ(readAt<double>(rules, 16), 1'699'999'100.5);
    EXPECT_EQ(readAt<std::int32_t>(rules, 24), 77);
    EXPECT_EQ(readAt<double>(rules, 32), 1'699'999'200.5);
    EXPECT_EQ(rules[40], 1);
    EXPECT_EQ(readAt<double>(rules, 48), 40.125);
    EXPECT_EQ(readAt<double>(rules, 56), 700.0);
    EXPECT_EQ(rules[64], 1);
    EXPECT_EQ(readAt<double>(rules, 72), 1'600'000'000.0);
}

// The three generations share the identifier PASD, so the identifier alone cannot tell them apart.
// The version text at id 0 does differ: 0.1.0, 0.0.2 and 0.0.1.
TEST_F(SaveCodecTest, LaterGenerationsHaveTheStoredByteLayout) {
    const GameData data = distinctiveRecord();
    const Bytes v2 = savecodec::encodeV2(data);
    ASSERT_TRUE(flatbuffers::BufferHasIdentifier(v2.data(), "PASD"));
    const flatbuffers::Table& root2 = rootTable(v2);
    EXPECT_EQ(textAt(root2, 0), "0.0.2");
    EXPECT_EQ(root2.GetField<std::int32_t>(slot(1), 0), 42);
    EXPECT_EQ(root2.GetField<std::uint8_t>(slot(2), 0), 1);
    const auto [slots, placement] = vectorAt(root2, 3);
    ASSERT_EQ(slots, 12u);
    // Placement entries are 4-byte integers, so slot 4 starts at byte 16 and slot 8 at byte 32.
    // Slot 4 checks that the -1 of an empty slot is stored with its sign.
    EXPECT_EQ(readAt<std::int32_t>(placement, 4 * 4), -1);
    EXPECT_EQ(readAt<std::int32_t>(placement, 8 * 4), 4);

    const Bytes v3 = savecodec::encodeV3(data);
    ASSERT_TRUE(flatbuffers::BufferHasIdentifier(v3.data(), "PASD"));
    const flatbuffers::Table& root3 = rootTable(v3);
    EXPECT_EQ(textAt(root3, 0), "0.0.1");
    const auto [count, addOn] = vectorAt(root3, 1);
    ASSERT_EQ(count, 20u);
    EXPECT_EQ(addOn[0], 1);
    EXPECT_EQ(addOn[1], 0);
}

TEST_F(SaveCodecTest, SavedFieldsComeBackAndUnsavedOnesDoNot) {
    GameData source = distinctiveRecord();
    EXPECT_EQ(gameDataToJson(decodeAll(source)), gameDataToJson(source));

    // From here the source gets values in fields that exist only while the game runs or are
    // computed after loading. None of them may come back, so the loaded record is compared with
    // the defaults.
    source.cats[0].price = BigInt(5);
    source.cats[1].status = 2;
    source.cats[2].isNew = true;
    source.goods[0].isChanged = true;
    source.goods[0].effectValue = 9.5f;
    source.rules.dreamHairballNum = 9;
    source.rules.dreamImageIndex = 2;
    source.boostInducementType = 1;
    source.tapCount = 33;
    source.tapHairballEmptyCount = 3;
    source.isShowData = true;
    const GameData loaded = decodeAll(source);
    const GameData fresh;
    EXPECT_EQ(loaded.cats[0].price, fresh.cats[0].price);
    EXPECT_EQ(loaded.cats[1].status, 0);
    EXPECT_FALSE(loaded.cats[2].isNew);
    EXPECT_FALSE(loaded.goods[0].isChanged);
    EXPECT_EQ(loaded.goods[0].effectValue, 0.0f);
    EXPECT_EQ(loaded.goods[0].effect, fresh.goods[0].effect) << "effects are fixed, never loaded";
    EXPECT_EQ(loaded.rules.dreamHairballNum, 0);
    EXPECT_EQ(loaded.rules.dreamImageIndex, 0);
    EXPECT_EQ(loaded.boostInducementType, 0);
    EXPECT_EQ(loaded.tapCount, 0);
    EXPECT_EQ(loaded.tapHairballEmptyCount, 0);
    EXPECT_FALSE(loaded.isShowData);
}

// Builds a first-generation buffer by hand, for content the game itself never writes.
struct HandBuiltV1 {
    const char* version = "0.1.0";
    std::vector<const char*> hairballAmounts;
    const char* hairball = nullptr;
    const char* recordTotal = nullptr;
    int catCount = 0;
    std::int32_t currentCatIndex = 0;
    std::int32_t hairballNum = 0;
    double adBoostInducementBaseTime = 0.0;
    std::optional<std::int64_t> startTime;

    Bytes build() const {
        flatbuffers::FlatBufferBuilder b;
        const auto versionText = version ? b.CreateString(version) : flatbuffers::Offset<flatbuffers::String>();
        std::vector<flatbuffers::Offset<savedata::HairballData>> hairballs;
        for (const char* text : hairballAmounts) {
            // Every entry gets kind 1 and param 0. The text is an argument of the call, so it is
            // finished before the hairball table starts, as FlatBuffers requires.
            hairballs.push_back(savedata::CreateHairballData(b, 1, b.CreateString(text), 0));
        }
        const auto hairballVector = hairballAmounts.empty() ? 0 : b.CreateVector(hairballs);
        const auto hairballText = hairball ? b.CreateString(hairball) : 0;
        const bool hasRecord = recordTotal || startTime;
        const auto record = hasRecord ? savedata::CreateRecordData(b, 0, 0, recordTotal ? b.CreateString(recordTotal) : 0,
                                                                   0, 0, 0, startTime.value_or(0))
                                      : 0;
        std::vector<savedata::CatData> cats(static_cast<std::size_t>(catCount), savedata::CatData(1, 300, 0));
        const auto catVector = catCount ? b.CreateVectorOfStructs(cats) : 0;
        // Strings, vectors and child tables must be complete before this line, because FlatBuffers
        // cannot build one object while a table is open. From here on, only finished offsets and
        // plain numbers are added.
        savedata::SaveDataBuilder root(b);
        root.add_version(versionText);
        if (catCount) root.add_catData(catVector);
        if (!hairballAmounts.empty()) root.add_hairballData(hairballVector);
        if (hairball) root.add_hairball(hairballText);
        if (hasRecord) root.add_recordData(record);
        root.add_currentCatIndex(currentCatIndex);
        root.add_hairballNum(hairballNum);
        root.add_adBoostInducementBaseTime(adBoostInducementBaseTime);
        b.Finish(root.Finish());  // no identifier: the loader does not ask for one
        // The builder owns its memory and goes away on return, so the finished range is copied
        // out.
        return Bytes(b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize());
    }
};

// A refused buffer must leave no trace, not even a half-filled record. The target starts out
// distinctive, so both a partial load and a reset to defaults would change its JSON.
TEST_F(SaveCodecTest, UnloadableBuffersLeaveTheRecordUntouched) {
    const Bytes good = savecodec::encodeV1(distinctiveRecord());
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes badOffset = good;
    // The first four bytes hold the root table's offset in little-endian order, so 0xff in the
    // lowest two makes it at least 65535.
    badOffset[0] = 0xff;  // root offset beyond the buffer
    badOffset[1] = 0xff;
    HandBuiltV1 otherVersion;
    otherVersion.version = "0.1.1";
    HandBuiltV1 noVersion;
    noVersion.version = nullptr;
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", Bytes(300, 0xab)},
        {"too short", Bytes{1, 2, 3}},
        {"truncated", truncated},
        {"root offset out of bounds", badOffset},
        {"other version", otherVersion.build()},
        {"no version", noVersion.build()},
        {"second generation", savecodec::encodeV2(distinctiveRecord())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData data = distinctiveRecord();
        const nlohmann::json before = gameDataToJson(data);
        EXPECT_FALSE(savecodec::decodeV1(c.bytes, data));
        EXPECT_EQ(gameDataToJson(data), before);
    }
    // The later generations likewise: a distinctive record survives every refused buffer.
    const Bytes v2 = savecodec::encodeV2(distinctiveRecord());
    const Bytes v3 = savecodec::encodeV3(distinctiveRecord());
    const auto firstHalf = [](const Bytes& bytes) { return Bytes(bytes.begin(), bytes.begin() + bytes.size() / 2); };
    // Each row brings its own decoder, so a single loop serves both generations. The rows that
    // swap generations hand over a well-formed buffer with the right identifier, which must still
    // be refused.
    const struct {
        const char* name;
        bool (*decode)(const Bytes&, GameData&);
        Bytes bytes;
    } later[] = {
        {"second: empty", savecodec::decodeV2, {}},
        {"second: zeros", savecodec::decodeV2, Bytes(64, 0)},
        {"second: truncated", savecodec::decodeV2, firstHalf(v2)},
        {"second: a third generation", savecodec::decodeV2, v3},
        {"third: empty", savecodec::decodeV3, {}},
        {"third: garbage", savecodec::decodeV3, Bytes(64, 0x7f)},
        {"third: truncated", savecodec::decodeV3, firstHalf(v3)},
        {"third: a second generation", savecodec::decodeV3, v2},
    };
    for (const auto& c : later) {
        SCOPED_TRACE(c.name);
        GameData data = distinctiveRecord();
        const nlohmann::json before = gameDataToJson(data);
        EXPECT_FALSE(c.decode(c.bytes, data));
        EXPECT_EQ(gameDataToJson(data), before);
    }
}

TEST_F(SaveCodecTest, AnAmountThatIsNotADecimalIntegerLoadsAsZeroAndTheRestLoads) {
    // This many digits no longer fits, so the text is refused for its length although each
    // character is a digit.
    const std::string tooLong(BigInt::kInlineDecimalCapacity, '9');
    const char* notDecimal[] = {"12a", "", "1e5", " 5", "+5", "--1", "0x10", "1.0", tooLong.c_str()};
    for (const char* text : notDecimal) {
        SCOPED_TRACE(text);
        // The bad text is put in one of three places per round: the second hairball, the current
        // total or the recorded total. The other two keep their good values, which shows that one
        // bad amount costs only itself.
        for (int where = 0; where < 3; ++where) {
            HandBuiltV1 built;
            built.hairballAmounts = {"1", "2"};
            built.hairball = "40";
            built.recordTotal = "50";
            built.hairballNum = 2;
            if (where == 0) built.hairballAmounts[1] = text;
            if (where == 1) built.hairball = text;
            if (where == 2) built.recordTotal = text;
            // The log carries over between the 27 decodes of this test, so without clearing it a
            // warning from an earlier round could satisfy the check below.
            engine::headless::LogCapture& log = world.log();
            log.clear();  // what is logged from here on
            GameData data;
            // The flag starts as the opposite of the expected answer, here and in the good case
            // further down, so a decoder that never set it would fail.
            bool keepOriginal = false;
            ASSERT_TRUE(savecodec::decodeV1(built.build(), data, &keepOriginal)) << "place " << where;
            EXPECT_TRUE(keepOriginal) << "place " << where;
            EXPECT_EQ(data.hairballs[0].amount, BigInt(1));
            EXPECT_EQ(data.hairballs[1].amount, BigInt(where == 0 ? 0 : 2));
            EXPECT_EQ(data.hairball, BigInt(where == 1 ? 0 : 40));
            EXPECT_EQ(data.record.hairballTotal, BigInt(where == 2 ? 0 : 50));
            // The trailing space in the second entry matters: without it the text would also match
            // a warning about hairballTotal.
            const char* field[] = {"hairball 1", "amount hairball ", "amount hairballTotal"};
            EXPECT_TRUE(log.contains(field[where], engine::LogLevel::Warning)) << "the warning names the field";
        }
    }
    HandBuiltV1 fine;
    // Zero and leading zeros are valid decimals: 007 loads as 7 and does not ask for the original
    // to be kept.
    fine.hairballAmounts = {"3", "0", "007"};
    fine.hairball = "123456789012345678901234567890";
    fine.recordTotal = "5";
    fine.hairballNum = 3;
    GameData data;
    bool keepOriginal = true;
    ASSERT_TRUE(savecodec::decodeV1(fine.build(), data, &keepOriginal));
    EXPECT_FALSE(keepOriginal);
    EXPECT_EQ(data.hairballs[0].amount, BigInt(3));
    EXPECT_EQ(data.hairballs[2].amount, BigInt(7));
    EXPECT_EQ(data.hairball, BigInt("123456789012345678901234567890"));
    EXPECT_EQ(data.record.hairballTotal, BigInt(5));
}

TEST_F(SaveCodecTest, MissingPartsReadAsZero) {
    HandBuiltV1 bare;  // a version and nothing else
    // Starting from a filled record shows that the zeros below are written by the decoder. Missing
    // numbers, texts and structs overwrite what was there, while a missing vector leaves its array
    // as it was, so cat 3 keeps level 13.
    GameData data = distinctiveRecord();
    ASSERT_TRUE(savecodec::decodeV1(bare.build(), data));
    EXPECT_FALSE(data.setting.isBGM) << "a missing settings struct counts as all zero";
    EXPECT_FALSE(data.setting.isSE);
    EXPECT_EQ(data.rules.tapHairballStock, 0) << "a missing rules struct counts as all zero";
    EXPECT_EQ(data.hairball, BigInt(0));
    EXPECT_EQ(data.record.tapCountTotal, BigInt(0));
    EXPECT_EQ(data.record.startTime, 0u);
    EXPECT_EQ(data.hairballNum, 0);
    EXPECT_EQ(data.cats[3].level, 13) << "a missing vector copies nothing";
}

TEST_F(SaveCodecTest, AnUnsetAdTimerLoadsAsNow) {
    // Zero is the schema default, so that case leaves the field out of the buffer. Zero and
    // negative times become the current clock, and 1234.5 is kept.
    for (const double stored : {0.0, -5.0, 1234.5}) {
        HandBuiltV1 built;
        built.adBoostInducementBaseTime = stored;
        GameData data;
        ASSERT_TRUE(savecodec::decodeV1(built.build(), data));
        EXPECT_EQ(data.adBoostInducementBaseTime, stored > 0 ? stored : kStartClock) << "stored " << stored;
    }
}

// Unsigned 32-bit seconds: stored starts before 2038 keep their meaning, later ones survive.
TEST_F(SaveCodecTest, StartOfPlayIsUnsigned32BitSeconds) {
    const struct {
        const char* what;
        std::int64_t stored;
        std::uint32_t loaded;
        bool warned;
    } cases[] = {
        {"before 2038", 1'650'000'000, 1'650'000'000, false},
        {"after 2038, as this build writes it", 2'200'000'000, 2'200'000'000u, false},
        {"after 2038, sign-extended by an older build", -2'094'967'296, 2'200'000'000u, false},
        {"the last second of 2106", 4'294'967'295, 4'294'967'295u, false},
        {"past 2106", 5'000'000'000, 4'294'967'295u, true},
        {"far below any 32 bits", -5'000'000'000, 0, true},
    };
    for (const auto& c : cases) {
        HandBuiltV1 built;
        built.startTime = c.stored;
        world.log().clear();
        GameData data;
        ASSERT_TRUE(savecodec::decodeV1(built.build(), data)) << c.what;
        EXPECT_EQ(data.record.startTime, c.loaded) << c.what;
        EXPECT_EQ(world.log().contains("startTime", engine::LogLevel::Warning), c.warned) << c.what;
    }

    // The encoder side of the same rule: a start after 2038 has to be written as a positive 64-bit
    // number, not as a sign-extended negative one.
    GameData late;
    late.record.startTime = 2'200'000'000u;
    const Bytes bytes = savecodec::encodeV1(late);
    const auto* root = flatbuffers::GetRoot<savedata::SaveData>(bytes.data());
    EXPECT_EQ(root->recordData()->startTime(), 2'200'000'000) << "written as the unsigned value";
    GameData loaded;
    ASSERT_TRUE(savecodec::decodeV1(bytes, loaded));
    EXPECT_EQ(loaded.record.startTime, 2'200'000'000u);
}

TEST_F(SaveCodecTest, OutOfRangeIndicesAreBroughtIntoRangeWithAWarning) {
    const struct {
        std::int32_t currentCatIndex, hairballNum;
        std::int32_t expectedCat, expectedHairballs;
    } cases[] = {
        {15, 300, 0, 256},
        {-1, -5, 0, 0},
        {14, 256, 14, 256},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cat " << c.currentCatIndex << ", hairballs " << c.hairballNum);
        HandBuiltV1 built;
        built.currentCatIndex = c.currentCatIndex;
        // No hairball vector is built here, yet a count of 256 is accepted, so the count is
        // checked against the record's capacity and not against the number of stored entries.
        built.hairballNum = c.hairballNum;
        engine::headless::LogCapture& log = world.log();
        log.clear();  // what this test logs from here on
        GameData data;
        ASSERT_TRUE(savecodec::decodeV1(built.build(), data));
        EXPECT_EQ(data.currentCatIndex, c.expectedCat);
        EXPECT_EQ(data.hairballNum, c.expectedHairballs);
        const bool repaired = c.currentCatIndex != c.expectedCat || c.hairballNum != c.expectedHairballs;
        const bool warned = log.contains("selected cat", engine::LogLevel::Warning) ||
                            log.contains("stored hairball count", engine::LogLevel::Warning);
        EXPECT_EQ(warned, repaired);
    }

    GameData placed;
    // An option its slot does not offer becomes -1, an empty slot, instead of being clamped: 14 is
    // above slot 1's limit of 10, and 3 is above slot 6's limit of 2.
    placed.placement = {0, 14, -1, 15, -2, 99, 3, 0, 0, 0, 0, -100};
    GameData data;
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    ASSERT_TRUE(savecodec::decodeV2(savecodec::encodeV2(placed), data));
    // Slot 1 (the window) offers options 0 to 10, slot 6 options 0 to 2.
    EXPECT_EQ(data.placement, (std::array<std::int32_t, 12>{0, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, -1}));
    EXPECT_TRUE(log.contains("", engine::LogLevel::Warning));
}

TEST_F(SaveCodecTest, VectorsLongerThanTheRecordAreCutToItsCapacity) {
    HandBuiltV1 built;
    built.catCount = 40;
    built.hairballAmounts.assign(300, "9");
    built.hairballNum = 256;
    GameData data;
    ASSERT_TRUE(savecodec::decodeV1(built.build(), data));
    // The last slot of each array is checked, since it shows that copying goes right up to the
    // capacity of 32 cats and 256 hairballs while the surplus 8 and 44 entries are dropped.
    EXPECT_EQ(data.cats[31].level, 300);
    EXPECT_EQ(data.hairballs[255].amount, BigInt(9));
}

}  // namespace

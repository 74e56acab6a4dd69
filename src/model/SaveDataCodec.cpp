/*
 * Translates the game record to and from three FlatBuffers blobs, without touching the store. Each
 * encoder builds its strings and vectors first, then the root table that refers to them, and
 * returns a copy of the finished bytes. Each decoder checks the buffer and its version before it
 * writes a field, so a false result leaves the record unchanged. It then copies no more entries
 * than the record's arrays hold; entries the blob lacks keep their previous values. The first two
 * decoders end with sanitizeGameData, which goes over the whole record, not just the fields they
 * read.
 */
#include "model/SaveDataCodec.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "model/savedata_generated.h"
#include "model/savedata_v2_generated.h"
#include "model/savedata_v3_generated.h"

// The stored layout is fixed: a change here would make every existing save unreadable.
static_assert(sizeof(savedata::CatData) == 16);
// Padding counts towards the size: a flag byte, 3 bytes of padding, a 4-byte level and two 8-byte
// times make 1 + 3 + 4 + 8 + 8 = 24.
static_assert(sizeof(savedata::GoodsData) == 24);
static_assert(sizeof(savedata::SettingData) == 3);
// Ten fields take 8 bytes each: the three flags and the stock count are padded up to the 8-byte
// time that follows them. Reordering the fields could change the total.
static_assert(sizeof(savedata::GameRulesData) == 80);

namespace savecodec {

namespace {

// Bounds on nesting and on the number of tables; a blob that exceeds either fails verification.
// The encoders below nest only two tables deep, the root over a record or a hairball.
constexpr flatbuffers::uoffset_t kVerifierMaxDepth = 64;
constexpr flatbuffers::uoffset_t kVerifierMaxTables = 1000000;

using Text = flatbuffers::Offset<flatbuffers::String>;

// Formats the digits in a stack buffer, so that the usual amount needs no temporary string; a
// length of 0 means it did not fit. Call it before starting the table that refers to the text,
// because FlatBuffers cannot create a string while a table is under construction.
Text createAmount(flatbuffers::FlatBufferBuilder& builder, const BigInt& amount) {
    char digits[BigInt::kInlineDecimalCapacity];
    const std::size_t length = amount.appendDecimal(digits, sizeof digits);
    if (length == 0) return builder.CreateString(amount.toString());  // beyond 2^256: rare
    return builder.CreateString(digits, length);
}

std::uint8_t toByte(bool flag) { return flag ? 1 : 0; }

// Returns a pointer into bytes, not a copy, so the root and everything read through it are valid
// only while bytes lives and stays unmodified. Null means there is nothing to load, and the caller
// must stop there.
template <typename Root>
const Root* verifiedRoot(const engine::Bytes& bytes, const char* generation) {
    // No data is the normal state of a fresh install, hence a debug line here and an error below.
    if (bytes.empty()) {
        engine::logDebug("%s: no save data", generation);
        return nullptr;
    }
    flatbuffers::Verifier verifier(bytes.data(), bytes.size(), kVerifierMaxDepth, kVerifierMaxTables);
    // The null argument skips the file identifier check, so a blob is told apart by its structure
    // here and by its version text in hasVersion.
    if (!verifier.VerifyBuffer<Root>(nullptr)) {
        engine::logError("%s: save data of %zu bytes fails verification", generation, bytes.size());
        return nullptr;
    }
    return flatbuffers::GetRoot<Root>(bytes.data());
}

// A FlatBuffers field may be absent from a buffer that verifies, so a null version is possible and
// counts as a mismatch.
bool hasVersion(const flatbuffers::String* version, const char* expected, const char* generation) {
    if (version && version->string_view() == expected) return true;
    engine::logError("%s: save data has version '%s', expected '%s'", generation,
                     version ? version->c_str() : "(none)", expected);
    return false;
}

// Every reachable amount is far shorter (balances stop at 18 digits); a longer text is never
// parsed, so a hostile save cannot keep the game busy for seconds.
constexpr std::size_t kAmountTextMax = BigInt::kInlineDecimalCapacity - 1;

// The decimal text's value; nothing for a text that is too long or not an optional '-' and digits.
std::optional<BigInt> parseAmount(std::string_view text) {
    if (text.size() > kAmountTextMax) return std::nullopt;
    return BigInt::parse(text);
}

// Reads the amounts of one first-generation buffer. A missing amount is 0; a bad one loads as 0
// with a warning naming its field and marks the buffer as worth keeping.
class AmountReader {
public:
    BigInt read(const flatbuffers::String* text, const char* field) {
        if (!text) return BigInt();
        if (std::optional<BigInt> amount = parseAmount(text->string_view())) return std::move(*amount);
        warn(text, field);
        return BigInt();
    }

    // The stored hairballs' amounts, of which one summary line reports the bad ones.
    BigInt readHairball(const flatbuffers::String* text, std::size_t index) {
        if (!text) return BigInt();
        if (std::optional<BigInt> amount = parseAmount(text->string_view())) return std::move(*amount);
        // The count before the increment is compared, so only the first bad entry stores its
        // index: bad hairballs 4 and 9 leave a count of 2 and an index of 4.
        if (badHairballs_++ == 0) firstBadHairball_ = index;
        damaged_ = true;
        return BigInt();
    }

    // Logs the summary of bad hairball amounts; returns whether any amount was bad.
    bool finish() const {
        if (badHairballs_ > 0) {
            engine::logWarning("loadGameDataV1: %zu stored hairball amounts are not decimal integers (the first is "
                               "hairball %zu's); they load as 0", badHairballs_, firstBadHairball_);
        }
        return damaged_;
    }

private:
    void warn(const flatbuffers::String* text, const char* field) {
        damaged_ = true;
        // An overlong text is reported by its length alone, which keeps the log line short.
        if (text->size() > kAmountTextMax) {
            engine::logWarning("loadGameDataV1: the amount %s has %u characters, more than any amount; it loads as 0", field,
                               text->size());
        } else {
            engine::logWarning("loadGameDataV1: the amount %s '%s' is not a decimal integer; it loads as 0", field,
                               text->c_str());
        }
    }

    bool damaged_ = false;
    std::size_t badHairballs_ = 0;
    std::size_t firstBadHairball_ = 0;
};

// The verifier checks that a struct lies inside the buffer but, within a vector, not that it is
// aligned for its type; reading one through a misaligned pointer is undefined.
template <typename T>
bool isAlignedFor(const void* at) {
    // The test is on the address in memory, so it depends on where the bytes lie as well as on the
    // offset in the blob. For a type aligned to 8, an address ending in hexadecimal 4 fails, since
    // it leaves a remainder of 4.
    return reinterpret_cast<std::uintptr_t>(at) % alignof(T) == 0;
}

// Has to pass before decodeV1 reads a struct. An absent part counts as aligned, because nothing
// will be read through it.
bool structsAreAligned(const savedata::SaveData& root) {
    const struct {
        const char* what;
        bool aligned;
    } checks[] = {
        {"the cats", !root.catData() || isAlignedFor<savedata::CatData>(root.catData()->Data())},
        {"the goods", !root.goodsData() || isAlignedFor<savedata::GoodsData>(root.goodsData()->Data())},
        {"the settings", !root.settingData() || isAlignedFor<savedata::SettingData>(root.settingData())},
        {"the rules", !root.gameRulesData() || isAlignedFor<savedata::GameRulesData>(root.gameRulesData())},
    };
    for (const auto& check : checks) {
        if (!check.aligned) {
            engine::logError("loadGameDataV1: %s are stored at a misaligned offset", check.what);
            return false;
        }
    }
    return true;
}

}  // namespace

// Brings a 64-bit count of seconds into the unsigned 32-bit range. Values from 0 to 4294967295
// pass as they are, negative ones that fit a signed 32-bit integer get their unsigned reading, and
// others move to the nearer end with a warning.
std::uint32_t toStartTime(std::int64_t seconds) {
    // The shift is done in 64 bits, because 1 shifted by 32 does not fit an int.
    constexpr std::int64_t kUnsignedEnd = std::int64_t{1} << 32;
    if (seconds >= 0 && seconds < kUnsignedEnd) return static_cast<std::uint32_t>(seconds);
    if (seconds >= std::numeric_limits<std::int32_t>::min() && seconds < 0) {
        // Undoes a wrap into the sign bit: -2147483648 + 4294967296 gives 2147483648, the second
        // after the largest signed 32-bit value.
        return static_cast<std::uint32_t>(seconds + kUnsignedEnd);
    }
    // Reached only outside both ranges: -2147483649 becomes 0 and 4294967296 becomes 4294967295.
    const std::int64_t fixed = seconds < 0 ? 0 : kUnsignedEnd - 1;
    engine::logWarning("loadGameDataV1: startTime %lld is not a time of 32 bits; using %lld",
                       static_cast<long long>(seconds), static_cast<long long>(fixed));
    return static_cast<std::uint32_t>(fixed);
}

// Works from the leaves to the root, because a FlatBuffers table can refer only to objects already
// finished in the same builder. The root is therefore started last, once every offset it needs
// exists.
engine::Bytes encodeV1(const GameData& data) {
    flatbuffers::FlatBufferBuilder builder(kInitialBufferSize);
    const Text version = builder.CreateString(kVersionV1);

    // The full capacity is written, locked cats included, so the position in the vector is the
    // cat's index when it is read back.
    std::array<savedata::CatData, GameData::kCatCapacity> cats;
    for (std::size_t i = 0; i < cats.size(); ++i) {
        const GameData::CatData& cat = data.cats[i];
        // Prices and shares are left out; updateLevelData derives them again from the level.
        cats[i] = savedata::CatData(toByte(cat.isUnlocked), cat.level, cat.selectTime);
    }
    const auto catVector = builder.CreateVectorOfStructs(cats.data(), cats.size());

    std::array<savedata::GoodsData, GameData::kGoodsCapacity> goods;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const GameData::GoodsData& g = data.goods[i];
        goods[i] = savedata::GoodsData(toByte(g.isUnlocked), g.level, g.makeStartTime, g.makeTime);
    }
    const auto goodsVector = builder.CreateVectorOfStructs(goods.data(), goods.size());

    std::array<std::uint8_t, GameData::kStoryCapacity> stories;
    for (std::size_t i = 0; i < stories.size(); ++i) stories[i] = toByte(data.stories[i].isOpened);
    const auto storyVector = builder.CreateVector(stories.data(), stories.size());

    std::array<flatbuffers::Offset<savedata::HairballData>, GameData::kHairballCapacity> hairballs;
    // Slots at and beyond hairballNum are written too; the count is stored separately and tells
    // the reader how many are in use.
    for (std::size_t i = 0; i < hairballs.size(); ++i) {
        const GameData::HairballData& h = data.hairballs[i];
        // The text must be finished before CreateHairballData starts the table that holds its
        // offset.
        const Text amount = createAmount(builder, h.amount);
        hairballs[i] = savedata::CreateHairballData(builder, h.kind, amount, h.param);
    }
    const auto hairballVector = builder.CreateVector(hairballs.data(), hairballs.size());

    const GameData::RecordData& r = data.record;
    const Text tapCountTotal = createAmount(builder, r.tapCountTotal);
    const Text kindOneHairballTotal = createAmount(builder, r.kindOneHairballTotal);
    const Text hairballTotal = createAmount(builder, r.hairballTotal);
    const Text hairballMax = createAmount(builder, r.hairballMax);
    const Text tapProduction = createAmount(builder, r.tapProduction);
    const Text autoProduction = createAmount(builder, r.autoProduction);
    const auto record = savedata::CreateRecordData(builder, tapCountTotal, kindOneHairballTotal, hairballTotal,
                                                   hairballMax, tapProduction, autoProduction,
                                                   static_cast<std::int64_t>(r.startTime));

    const Text hairball = createAmount(builder, data.hairball);
    std::array<std::uint8_t, GameData::kSavedFlagCount> flags;
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = toByte(data.savedFlags[i]);
    const auto flagVector = builder.CreateVector(flags.data(), flags.size());

    const GameData::SettingData& s = data.setting;
    // Settings and rules are structs, stored inline in the root table, so they are built as plain
    // values here and passed by address instead of by offset.
    const savedata::SettingData setting(toByte(s.isBGM), toByte(s.isSE), toByte(s.isNotification));
    const GameData::GameRulesData& g = data.rules;
    const savedata::GameRulesData rules(toByte(g.isBoost), g.boostElapsedTime, g.lastTapTime, g.tapHairballStock,
                                        g.tapRecoveryStartTime, toByte(g.isDreamTimerStarted),
                                        g.dreamElapsedTime, g.dreamAppearTime,
                                        toByte(g.isDreamAppearTimeRenew), g.rulesResetTime);

    // From here until Finish only add calls may use the builder; creating a string or vector now
    // would break the open table.
    savedata::SaveDataBuilder root(builder);
    root.add_version(version);
    root.add_catData(catVector);
    root.add_goodsData(goodsVector);
    root.add_storyData(storyVector);
    root.add_hairballData(hairballVector);
    root.add_recordData(record);
    root.add_settingData(&setting);
    root.add_currentCatIndex(data.currentCatIndex);
    root.add_hairball(hairball);
    root.add_savedFlags(flagVector);
    root.add_hairballNum(data.hairballNum);
    root.add_gameRulesData(&rules);
    root.add_suspendTime(data.suspendTime);
    root.add_tutorialStep(data.tutorialStep);
    root.add_adBoostInducementBaseTime(data.adBoostInducementBaseTime);
    builder.Finish(root.Finish(), kFileIdentifier);
    // The builder owns its buffer and frees it on return, so the bytes are copied out.
    return engine::Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// The two dream-by-tapping values sit in data.rules among first-generation fields, but encodeV1
// does not write them, so this blob is their only place in the store.
engine::Bytes encodeV2(const GameData& data) {
    flatbuffers::FlatBufferBuilder builder(kInitialBufferSize);
    const Text version = builder.CreateString(kVersionV2);
    const auto placement = builder.CreateVector(data.placement.data(), data.placement.size());
    const auto root = savedata_v2::CreateSaveDataV2(builder, version, data.rules.dreamTapHairballCount,
                                                    toByte(data.rules.isDreamTapAppear), placement);
    builder.Finish(root, kFileIdentifier);
    return engine::Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

engine::Bytes encodeV3(const GameData& data) {
    flatbuffers::FlatBufferBuilder builder(kInitialBufferSize);
    const Text version = builder.CreateString(kVersionV3);
    std::array<std::uint8_t, GameData::kAddOnCount> flags;
    // The flags are asked for through getSavedAddOn instead of being read from addOn, so that
    // accessor decides what is stored, whereas decodeV3 fills addOn directly.
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = toByte(data.getSavedAddOn(i));
    const auto addOn = builder.CreateVector(flags.data(), flags.size());
    builder.Finish(savedata_v3::CreateSaveDataV3(builder, version, addOn), kFileIdentifier);
    return engine::Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

// Sets keepOriginal only when the load succeeds, and accepts null for it; a caller has to start it
// at false, as loadBlob does. After the three checks at the top nothing fails any more: bad values
// are replaced and the rest still loads.
bool decodeV1(const engine::Bytes& bytes, GameData& data, bool* keepOriginal) {
    const auto* root = verifiedRoot<savedata::SaveData>(bytes, "loadGameDataV1");
    if (!root || !hasVersion(root->version(), kVersionV1, "loadGameDataV1")) return false;
    if (!structsAreAligned(*root)) return false;
    AmountReader amounts;

    if (const auto* cats = root->catData()) {
        // The smaller count bounds the loop on both sides: a blob with ten cats fills cats 0 to 9
        // and leaves the later ones alone, while surplus entries are ignored.
        const auto count = std::min<flatbuffers::uoffset_t>(cats->size(), GameData::kCatCapacity);
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) {
            const savedata::CatData* from = cats->Get(i);
            GameData::CatData& cat = data.cats[i];
            cat.isUnlocked = from->isUnlocked() != 0;
            cat.level = from->level();
            cat.selectTime = from->selectTime();
        }
    }
    if (const auto* goods = root->goodsData()) {
        const auto count = std::min<flatbuffers::uoffset_t>(goods->size(), GameData::kGoodsCapacity);
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) {
            const savedata::GoodsData* from = goods->Get(i);
            GameData::GoodsData& g = data.goods[i];
            g.isUnlocked = from->isUnlocked() != 0;
            g.level = from->level();
            g.makeStartTime = from->makeStartTime();
            g.makeTime = from->makeTime();
        }
    }
    if (const auto* stories = root->storyData()) {
        const auto count = std::min<flatbuffers::uoffset_t>(stories->size(), GameData::kStoryCapacity);
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) data.stories[i].isOpened = stories->Get(i) != 0;
    }
    if (const auto* hairballs = root->hairballData()) {
        const auto count = std::min<flatbuffers::uoffset_t>(hairballs->size(), GameData::kHairballCapacity);
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) {
            const savedata::HairballData* from = hairballs->Get(i);
            GameData::HairballData& h = data.hairballs[i];
            h.kind = from->kind();
            h.amount = amounts.readHairball(from->amount(), i);
            h.param = from->param();
        }
    }
    // Copied unchecked at first; sanitizeGameData limits it to 0 to the capacity before it uses
    // the count as a loop bound, so -3 ends as 0.
    data.hairballNum = root->hairballNum();

    // Stands in for an absent struct: the generated default constructor zeroes its fields, so the
    // rules load as false and 0. The same is done for the settings, which then all read as off.
    const savedata::GameRulesData noRules;
    const savedata::GameRulesData& rules = root->gameRulesData() ? *root->gameRulesData() : noRules;
    GameData::GameRulesData& r = data.rules;
    r.isBoost = rules.isBoost() != 0;
    r.boostElapsedTime = rules.boostElapsedTime();
    r.lastTapTime = rules.lastTapTime();
    r.tapHairballStock = rules.tapHairballStock();
    r.tapRecoveryStartTime = rules.tapRecoveryStartTime();
    r.isDreamTimerStarted = rules.isDreamTimerStarted() != 0;
    r.dreamElapsedTime = rules.dreamElapsedTime();
    r.dreamAppearTime = rules.dreamAppearTime();
    r.isDreamAppearTimeRenew = rules.isDreamAppearTimeRenew() != 0;
    r.rulesResetTime = rules.rulesResetTime();

    GameData::RecordData& record = data.record;
    const savedata::RecordData* stored = root->recordData();
    // Without a record table each amount is passed on as null, which read turns into 0 without
    // marking the blob as damaged.
    record.tapCountTotal = amounts.read(stored ? stored->tapCountTotal() : nullptr, "tapCountTotal");
    record.kindOneHairballTotal =
        amounts.read(stored ? stored->kindOneHairballTotal() : nullptr, "kindOneHairballTotal");
    record.hairballTotal = amounts.read(stored ? stored->hairballTotal() : nullptr, "hairballTotal");
    record.hairballMax = amounts.read(stored ? stored->hairballMax() : nullptr, "hairballMax");
    record.tapProduction = amounts.read(stored ? stored->tapProduction() : nullptr, "tapProduction");
    record.autoProduction = amounts.read(stored ? stored->autoProduction() : nullptr, "autoProduction");
    // The stored field is wider than the record's 32 bits, so the value goes through the range
    // rule of toStartTime.
    record.startTime = stored ? toStartTime(stored->startTime()) : 0;

    const savedata::SettingData noSetting;
    const savedata::SettingData& setting = root->settingData() ? *root->settingData() : noSetting;
    data.setting.isBGM = setting.isBgm() != 0;
    data.setting.isSE = setting.isSe() != 0;
    data.setting.isNotification = setting.isNotification() != 0;

    data.currentCatIndex = root->currentCatIndex();
    data.hairball = amounts.read(root->hairball(), "hairball");
    if (const auto* flags = root->savedFlags()) {
        const auto count = std::min<flatbuffers::uoffset_t>(flags->size(), GameData::kSavedFlagCount);
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) data.savedFlags[i] = flags->Get(i) != 0;
    }
    data.tutorialStep = root->tutorialStep();
    data.suspendTime = root->suspendTime();
    data.adBoostInducementBaseTime = root->adBoostInducementBaseTime();
    // This has to come before sanitizeGameData, which accepts 0 as a time and would turn a
    // negative one into 0 instead of now.
    if (data.adBoostInducementBaseTime <= 0.0) data.adBoostInducementBaseTime = engine::clockNow();
    // Only texts that failed to parse count here. A negative amount parses, is set to 0 by
    // sanitizeGameData below, and does not cause the original blob to be kept.
    const bool badAmounts = amounts.finish();
    if (keepOriginal) *keepOriginal = badAmounts;
    // The result, whether anything was repaired, is not used: a repaired record still counts as
    // loaded.
    sanitizeGameData(data);
    return true;
}

// Has no keepOriginal result, since this generation holds no amount texts that could fail to
// parse.
bool decodeV2(const engine::Bytes& bytes, GameData& data) {
    const auto* root = verifiedRoot<savedata_v2::SaveDataV2>(bytes, "loadGameDataV2");
    if (!root || !hasVersion(root->version(), kVersionV2, "loadGameDataV2")) return false;
    data.rules.dreamTapHairballCount = root->dreamTapHairballCount();
    data.rules.isDreamTapAppear = root->isDreamTapAppear() != 0;
    if (const auto* placement = root->placement()) {
        const auto count = std::min<flatbuffers::uoffset_t>(placement->size(), GameData::kPlacementSlotCount);
        // Options are copied as stored; the call below turns one that its slot does not offer into
        // -1, or into 0 for the room.
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) data.placement[i] = placement->Get(i);
    }
    // Also limits dreamTapHairballCount, which was read above without a range check.
    sanitizeGameData(data);
    return true;
}

// Needs no sanitizing step: comparing with 0 turns any stored byte into a valid flag, so 2 loads
// as true. Flags the blob lacks keep the value they had before the call.
bool decodeV3(const engine::Bytes& bytes, GameData& data) {
    const auto* root = verifiedRoot<savedata_v3::SaveDataV3>(bytes, "loadGameDataV3");
    if (!root || !hasVersion(root->version(), kVersionV3, "loadGameDataV3")) return false;
    if (const auto* flags = root->addOn()) {
        const auto count = std::min<flatbuffers::uoffset_t>(flags->size(), GameData::kAddOnCount);
        for (flatbuffers::uoffset_t i = 0; i < count; ++i) data.addOn[i] = flags->Get(i) != 0;
    }
    return true;
}

}  // namespace savecodec

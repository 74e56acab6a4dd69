#include "model/SaveData.h"

#include "app/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "model/SaveDataCodec.h"
#include "model/ValueTables.h"

namespace {

bool writeBlob(const char* key, const engine::Bytes& bytes) {
    engine::KeyValueStore& store = engine::keyValueStore();
    engine::KeyValueBatch batch(store);
    store.setBinary(key, bytes);
    return batch.commit();
}

bool loadBlob(const char* key, bool (*decode)(const engine::Bytes&, GameData&)) {
    const engine::Bytes bytes = engine::keyValueStore().getBinary(key, {});
    return decode(bytes, getGameData());
}

// Copies the blob under key, if any, to the first "<key>.bad[N]" that is free or already holds
// the same bytes. Part of the caller's batch, so the copy lands with the reset that follows.
void keepDamagedBlob(const std::string& key) {
    engine::KeyValueStore& store = engine::keyValueStore();
    if (store.typeOf(key) != engine::ValueType::Binary) return;
    const engine::Bytes bytes = store.getBinary(key, {});
    if (bytes.empty()) return;
    for (int n = 1;; ++n) {
        const std::string badKey = key + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        if (store.contains(badKey)) {
            if (store.typeOf(badKey) == engine::ValueType::Binary && store.getBinary(badKey, {}) == bytes) return;
            continue;
        }
        store.setBinary(badKey, bytes);
        engine::logError("save data under '%s' cannot be loaded; kept its %zu bytes as '%s'", key.c_str(),
                         bytes.size(), badKey.c_str());
        return;
    }
}

// A generation that did not load: keep what is there if damaged, reset it and save the reset.
void startOver(const std::string& key, void (*reset)(), bool (*save)()) {
    keepDamagedBlob(key);
    reset();
    save();
}

}  // namespace

bool saveGameDataV1() {
    HB_TRACE_FUNCTION();
    return writeBlob(Common::getKeySaveData(), savecodec::encodeV1(readGameData()));
}

bool saveGameDataV2() {
    HB_TRACE_FUNCTION();
    return writeBlob(Common::getKeySaveDataV2(), savecodec::encodeV2(readGameData()));
}

bool saveGameDataV3() {
    HB_TRACE_FUNCTION();
    return writeBlob(Common::getKeySaveDataV3(), savecodec::encodeV3(readGameData()));
}

bool saveGameData() {
    HB_TRACE_FUNCTION();
    engine::KeyValueBatch batch(engine::keyValueStore());
    saveGameDataV1();
    saveGameDataV2();
    saveGameDataV3();
    const bool saved = batch.commit();
    if (!saved) engine::logError("saveGameData: the store did not keep the save; the previous one remains");
    return saved;
}

bool loadGameDataV1() {
    HB_TRACE_FUNCTION();
    return loadBlob(Common::getKeySaveData(), savecodec::decodeV1);
}

bool loadGameDataV2() {
    HB_TRACE_FUNCTION();
    if (!loadBlob(Common::getKeySaveDataV2(), savecodec::decodeV2)) return false;
    if (!isPrescribedPlace()) locateGoodsAtPrescribedPlaceAll();
    return true;
}

bool loadGameDataV3() {
    HB_TRACE_FUNCTION();
    return loadBlob(Common::getKeySaveDataV3(), savecodec::decodeV3);
}

void resetGameDataV1() {
    HB_TRACE_FUNCTION();
    GameData& data = getGameData();
    data = GameData();
    if (!data.cats[0].isUnlocked) {
        data.cats[0].isUnlocked = true;
        setCatLevel(0, 1);
    }
    const double now = engine::clockNow();
    data.rules.tapRecoveryStartTime = now;
    data.rules.dreamAppearTime = 60.0f + 60.0f * engine::random().nextFloat(0.0f, 1.0f);
    data.rules.rulesResetTime = now;
    data.record.startTime = static_cast<std::int32_t>(engine::systemSeconds());
    data.suspendTime = now;
    updateLevelData();
    engine::keyValueStore().setBool(Common::getKeyIsDisableReviewDialog(), false);
    data.adBoostInducementBaseTime = engine::clockNow();
}

void resetGameDataV2() {
    HB_TRACE_FUNCTION();
    GameData& data = getGameData();
    data.rules.dreamTapHairballCount = 0;
    data.rules.isDreamTapAppear = false;
    data.placement.fill(-1);
    locateGoodsAtPrescribedPlaceAll();
}

void resetGameDataV3() {
    HB_TRACE_FUNCTION();
    getGameData().addOn.fill(false);
}

void resetGameData() {
    HB_TRACE_FUNCTION();
    resetGameDataV1();
    resetGameDataV2();
    resetGameDataV3();
}

void initGameData() {
    HB_TRACE_FUNCTION();
    initCalcTable();
    engine::KeyValueStore& store = engine::keyValueStore();
    // One transaction for the whole start: a reset lands with its counter, and a fresh install
    // pays for one commit instead of three.
    engine::KeyValueBatch startBatch(store);

    if (!loadGameDataV1()) {
        startOver(Common::getKeySaveData(), resetGameDataV1, saveGameDataV1);
        const std::int64_t resets = store.getInteger(Common::getKeyResetSaveCount(), 0) + 1;
        if (resets > 1) Common::analyticsSendEvent("Error", "Save", "ResetSaveCount", 1);
        store.setInteger(Common::getKeyResetSaveCount(), resets);
    }
    if (!loadGameDataV2()) startOver(Common::getKeySaveDataV2(), resetGameDataV2, saveGameDataV2);
    if (!loadGameDataV3()) startOver(Common::getKeySaveDataV3(), resetGameDataV3, saveGameDataV3);
    if (!startBatch.commit()) engine::logError("initGameData: the store did not keep the start's writes");
    updateLevelData();
}

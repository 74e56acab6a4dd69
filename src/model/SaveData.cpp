/*
 * Moves the game record between memory and the key-value store, one generation at a time, and
 * leaves the byte layouts to savecodec. Loading goes through loadBlob, which notes a value that
 * did not decode as it is. Such a note needs stageDamagedSaveData inside the batch that overwrites
 * the value, then settleDamagedSaveData with that batch's commit result. Order matters between
 * generations: resetGameDataV1 replaces the whole record, so it has to run before the second and
 * third are loaded or reset.
 */
#include "model/SaveData.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "model/DamagedSaveData.h"
#include "model/DreamRules.h"
#include "model/GameData.h"
#include "model/LevelData.h"
#include "model/SaveDataCodec.h"
#include "model/SaveHealth.h"
#include "model/ValueTables.h"
#include "platform/ADGConnection.h"

namespace {

bool writeBlob(const char* key, const engine::Bytes& bytes) {
    if (isAwaitingCopy(key)) {
        engine::logError("not saving '%s': it holds damaged save data not yet kept elsewhere", key);
        return false;
    }
    engine::KeyValueStore& store = engine::keyValueStore();
    engine::KeyValueBatch batch(store);
    store.setBinary(key, bytes);
    return batch.commit();
}

using Decode = bool (*)(const engine::Bytes&, GameData&, bool* keepOriginal);

// Loads one generation; a value under key that did not load as it is is noted for keeping.
bool loadBlob(const char* key, Decode decode) {
    // An absent key reads as empty bytes, which the decoders reject, so a fresh install takes the
    // same not-loaded path as a damaged value.
    const engine::Bytes bytes = engine::keyValueStore().getBinary(key, {});
    bool keepOriginal = false;
    const bool loaded = decode(bytes, getGameData(), &keepOriginal);
    if (!loaded || keepOriginal) noteDamagedSaveData(key);
    return loaded;
}

// A generation that did not load: reset it, and save the reset beside the copy of what it replaces.
void startOver(void (*reset)(), bool (*save)()) {
    // The save encodes the current record, so the reset comes first. Staging precedes the save
    // because writeBlob refuses a key whose damaged value still awaits its copy.
    reset();
    stageDamagedSaveData();
    save();
}

}  // namespace

const std::array<const char*, 3>& getSaveDataKeys() {
    static const std::array<const char*, 3> keys{Common::getKeySaveData(), Common::getKeySaveDataV2(),
                                                 Common::getKeySaveDataV3()};
    return keys;
}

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
    stageDamagedSaveData();
    bool written = saveGameDataV1();
    // The save stands left of && so that it runs even when an earlier generation failed.
    written = saveGameDataV2() && written;
    written = saveGameDataV3() && written;
    const bool committed = batch.commit();
    settleDamagedSaveData(committed);
    if (!committed) engine::logError("saveGameData: the store did not keep the save; the previous one remains");
    // The two results differ: the commit can succeed although writeBlob refused one generation,
    // and that still counts as a failed save.
    saveHealth().noteOutcome(committed && written);
    return committed && written;
}

bool loadGameDataV1() {
    HB_TRACE_FUNCTION();
    return loadBlob(Common::getKeySaveData(), savecodec::decodeV1);
}

bool loadGameDataV2() {
    HB_TRACE_FUNCTION();
    // Adapts a decoder without a keepOriginal result to the Decode signature. The flag stays
    // false, so only a failed load is noted for keeping.
    const Decode decode = [](const engine::Bytes& bytes, GameData& data, bool*) {
        return savecodec::decodeV2(bytes, data);
    };
    if (!loadBlob(Common::getKeySaveDataV2(), decode)) return false;
    std::int32_t& room = getPlacementObjectIndex(getPlacementObjectRoomIndex());
    if (!isPrescribedPlace()) {
        locateGoodsAtPrescribedPlaceAll();
    } else if (room == -1) {
        // sanitizeGameData lets -1 pass in any slot, the room's included, so a room without
        // wallpaper is caught here.
        engine::logWarning("loadGameDataV2: the room has no wallpaper; using its prescribed place");
        room = 0;
    }
    return true;
}

bool loadGameDataV3() {
    HB_TRACE_FUNCTION();
    const Decode decode = [](const engine::Bytes& bytes, GameData& data, bool*) {
        return savecodec::decodeV3(bytes, data);
    };
    return loadBlob(Common::getKeySaveDataV3(), decode);
}

void resetGameDataV1() {
    HB_TRACE_FUNCTION();
    GameData& data = getGameData();
    // This also wipes the placement and add-on flags, which belong to the later generations.
    data = GameData();
    if (!data.cats[0].isUnlocked) {
        data.cats[0].isUnlocked = true;
        setCatLevel(0, 1);
    }
    const double now = engine::clockNow();
    data.rules.tapRecoveryStartTime = now;
    data.rules.dreamAppearTime = drawFirstDreamAppearTime();
    data.rules.rulesResetTime = now;
    data.record.startTime = savecodec::toStartTime(engine::systemSeconds());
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
    // The tables come before any load, because resetGameDataV1 already derives level values.
    initCalcTable();
    // What an earlier start could not keep is read again below, if it is still there.
    forgetDamagedSaveData();
    engine::KeyValueStore& store = engine::keyValueStore();
    // One transaction for the whole start: a reset lands with its counter and with the copy of
    // what it replaces, and a fresh install pays for one commit instead of three.
    engine::KeyValueBatch startBatch(store);

    if (!loadGameDataV1()) {
        startOver(resetGameDataV1, saveGameDataV1);
        // A fresh install moves the counter from 0 to 1 silently; the next reset makes it 2 and
        // sends the event.
        const std::int64_t resets = store.getInteger(Common::getKeyResetSaveCount(), 0) + 1;
        if (resets > 1) Common::analyticsSendEvent("Error", "Save", "ResetSaveCount", 1);
        store.setInteger(Common::getKeyResetSaveCount(), resets);
    }
    if (!loadGameDataV2()) startOver(resetGameDataV2, saveGameDataV2);
    if (!loadGameDataV3()) startOver(resetGameDataV3, saveGameDataV3);
    stageDamagedSaveData();  // a generation that loaded with bad amounts
    const bool committed = startBatch.commit();
    settleDamagedSaveData(committed);
    if (!committed) engine::logError("initGameData: the store did not keep the start's writes");
    saveHealth().noteOutcome(committed);
    // The add-on flags belong to the third generation, so this waits until that one is loaded or
    // reset.
    if (getGameData().isAddOn(GameData::AddOn::AdFree)) ADGConnection::DisableADG();
    // The blobs hold levels but not the prices and shares derived from them.
    updateLevelData();
}

// One save generation's loader on arbitrary bytes (built once per generation, HB_FUZZ_GENERATION
// 1 to 3). A blob that loads must also survive a save and a load unchanged: what the loader
// accepts, the game can keep.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "FuzzSupport.h"
#include "app/config/Common.h"
#include "engine/base/TimeAndChance.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "model/ValueTables.h"

namespace {

struct Generation {
    const char* key;
    bool (*load)();
    bool (*save)();
};

Generation generation() {
#if HB_FUZZ_GENERATION == 1
    return {Common::getKeySaveData(), loadGameDataV1, saveGameDataV1};
#elif HB_FUZZ_GENERATION == 2
    return {Common::getKeySaveDataV2(), loadGameDataV2, saveGameDataV2};
#else
    return {Common::getKeySaveDataV3(), loadGameDataV3, saveGameDataV3};
#endif
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::silenceLog();
    engine::timeAndChance().useManualClock();
    engine::setKeyValueStore(std::make_unique<engine::MemoryKeyValueStore>());
    initCalcTable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Generation g = generation();
    engine::KeyValueStore& store = engine::keyValueStore();
    store.setBinary(g.key, engine::Bytes(data, data + size));
    getGameData() = GameData();
    if (!g.load()) return 0;

    g.save();
    const engine::Bytes saved = store.getBinary(g.key, {});
    getGameData() = GameData();
    if (!g.load()) fuzzsupport::finding("a loaded save, saved again, does not load");
    g.save();
    if (store.getBinary(g.key, {}) != saved) fuzzsupport::finding("a loaded save changes when saved and loaded again");
    return 0;
}

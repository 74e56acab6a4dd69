/*
 * Copies the running game's store into a standalone store file, and tests whether such a file
 * decodes as a game. The export saves the game first, then walks the live store's keys and writes
 * the values inside one batch, removing the file if the batch does not commit. The check opens a
 * file with the same store class and runs the generation decoders in key order over one scratch
 * record. Both answer with a string in which empty means success.
 */
#include "programs/web/SaveFile.h"

#include <filesystem>
#include <memory>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"
#include "model/SaveDataCodec.h"

namespace app::web {

namespace {

// The key must have a type, since the result of typeOf is dereferenced unchecked. Each type uses
// its own getter and setter, so a Binary record stays Binary, which unloadableSave requires.
void copyValue(const engine::KeyValueStore& from, engine::KeyValueStore& to, const std::string& key) {
    switch (*from.typeOf(key)) {
    case engine::ValueType::Integer: to.setInteger(key, from.getInteger(key, 0)); break;
    case engine::ValueType::Bool: to.setBool(key, from.getBool(key, false)); break;
    case engine::ValueType::Float: to.setFloat(key, from.getFloat(key, 0)); break;
    case engine::ValueType::Double: to.setDouble(key, from.getDouble(key, 0)); break;
    case engine::ValueType::Text: to.setText(key, from.getText(key, "")); break;
    case engine::ValueType::Binary: to.setBinary(key, from.getBinary(key, {})); break;
    }
}

}  // namespace

std::string exportSave(const std::string& path) {
    std::error_code error;
    // Keys left from an earlier export at this path would otherwise mix with the new ones. With an
    // error code the call reports instead of throwing, and a file that is not there is no error.
    std::filesystem::remove(path, error);
    if (!saveGameData()) return "the game could not be saved before the copy";
    std::string message;
    auto copy = engine::SqliteKeyValueStore::open(path, nullptr, &message);
    if (!copy) return "cannot make the file: " + message;
    const engine::KeyValueStore& store = engine::keyValueStore();
    copy->beginBatch();
    for (const std::string& key : store.keys()) {
        if (store.typeOf(key)) copyValue(store, *copy, key);
    }
    const bool kept = copy->commitBatch();
    // Destroys the store before the file is reported as ready or removed, so neither happens while
    // it is still open here.
    copy.reset();
    if (kept) return {};
    std::filesystem::remove(path, error);
    return "the copy could not be written";
}

std::string unloadableSave(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "no file";
    engine::SqliteKeyValueStore::OpenFailure failure = engine::SqliteKeyValueStore::OpenFailure::None;
    std::string message;
    const auto store = engine::SqliteKeyValueStore::open(path, &failure, &message);
    if (!store) return "not a save of the game: " + message;
    const auto& keys = getSaveDataKeys();
    if (store->typeOf(keys[0]) != engine::ValueType::Binary) return "the file holds no game";
    // The decoders write into this local record, so a damaged file cannot leave the running game
    // half changed.
    GameData scratch = readGameData();
    if (!savecodec::decodeV1(store->getBinary(keys[0], {}), scratch)) return "the game in the file is damaged";
    // The later generations may be missing (an older game), but never damaged.
    using Decoder = bool (*)(const engine::Bytes&, GameData&);
    // Indexed like the save keys: slot 0 is null because keys[0] is decoded above and the loop
    // starts at 1. A further key needs its decoder added here in the same position.
    const Decoder decoders[] = {nullptr, savecodec::decodeV2, savecodec::decodeV3};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (!store->contains(keys[i])) continue;
        if (store->typeOf(keys[i]) != engine::ValueType::Binary || !decoders[i](store->getBinary(keys[i], {}), scratch)) {
            return "the game in the file is damaged";
        }
    }
    return {};
}

}  // namespace app::web

/*
 * Keeps copies of save values that did not load, in one process-wide list whose entries go from
 * noted to staged to dropped. noteDamagedSaveData reads the value from the store,
 * stageDamagedSaveData writes it under a ".bad" key, and settleDamagedSaveData drops it after a
 * successful commit or turns it back to noted. Staging belongs inside the caller's open batch and
 * settling after its commit, while isAwaitingCopy tells a writer which keys to leave alone.
 */
#include "model/DamagedSaveData.h"

#include <optional>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// A value of any type as the store holds it, so that a foreign row is kept as it is. The order
// matches engine::ValueType.
using StoredValue = std::variant<std::int64_t, bool, float, double, std::string, engine::Bytes>;

// The result is empty when the store reports no type for the key; noteDamagedSaveData then asks
// contains() whether there is a row at all.
std::optional<StoredValue> readStoredValue(const engine::KeyValueStore& store, const std::string& key) {
    const std::optional<engine::ValueType> type = store.typeOf(key);
    if (!type) return std::nullopt;
    switch (*type) {
        case engine::ValueType::Integer: return StoredValue(store.getInteger(key, 0));
        case engine::ValueType::Bool: return StoredValue(store.getBool(key, false));
        case engine::ValueType::Float: return StoredValue(store.getFloat(key, 0.0f));
        case engine::ValueType::Double: return StoredValue(store.getDouble(key, 0.0));
        case engine::ValueType::Text: return StoredValue(store.getText(key, {}));
        case engine::ValueType::Binary: return StoredValue(store.getBinary(key, {}));
    }
    return std::nullopt;
}

// A variant holds one alternative at a time, so just one of these tests matches and the copy keeps
// the type of the original row.
void writeStoredValue(engine::KeyValueStore& store, const std::string& key, const StoredValue& value) {
    if (const auto* v = std::get_if<std::int64_t>(&value)) store.setInteger(key, *v);
    if (const auto* v = std::get_if<bool>(&value)) store.setBool(key, *v);
    if (const auto* v = std::get_if<float>(&value)) store.setFloat(key, *v);
    if (const auto* v = std::get_if<double>(&value)) store.setDouble(key, *v);
    if (const auto* v = std::get_if<std::string>(&value)) store.setText(key, *v);
    if (const auto* v = std::get_if<engine::Bytes>(&value)) store.setBinary(key, *v);
}

// An empty blob is what the key-value defaults write: nothing to keep.
bool isEmpty(const StoredValue& value) {
    if (const auto* bytes = std::get_if<engine::Bytes>(&value)) return bytes->empty();
    if (const auto* text = std::get_if<std::string>(&value)) return text->empty();
    return false;
}

std::string describe(const StoredValue& value) {
    if (const auto* bytes = std::get_if<engine::Bytes>(&value)) return std::to_string(bytes->size()) + " bytes";
    if (const auto* text = std::get_if<std::string>(&value)) return std::to_string(text->size()) + " characters of text";
    // The variant's index is cast straight to ValueType, so reordering StoredValue's alternatives
    // would make the log name the wrong type.
    return std::string("a ") + engine::valueTypeName(static_cast<engine::ValueType>(value.index())) + " value";
}

// There is at most one entry per key, as noteDamagedSaveData updates a known one. A staged entry
// has been dealt with in the caller's batch, but the commit's result is still awaited.
struct DamagedValue {
    std::string key;
    StoredValue value;
    std::string badKey;  // where the copy goes, once staged
    bool staged = false;
};

std::vector<DamagedValue>& damagedValues() {
    static std::vector<DamagedValue> values;
    return values;
}

DamagedValue* findDamaged(const std::string& key) {
    for (DamagedValue& damaged : damagedValues()) {
        if (damaged.key == key) return &damaged;
    }
    return nullptr;
}

}  // namespace

void noteDamagedSaveData(const std::string& key) {
    const engine::KeyValueStore& store = engine::keyValueStore();
    std::optional<StoredValue> value = readStoredValue(store, key);
    if (!value) {
        if (store.contains(key)) engine::logError("save data under '%s' is of an unknown type and cannot be kept", key.c_str());
        return;
    }
    if (isEmpty(*value)) return;
    if (DamagedValue* known = findDamaged(key)) {
        // The same value noted again keeps its staged state. A different one replaces it and has
        // to be staged anew, since the earlier copy does not cover it.
        if (known->value == *value) return;
        known->value = std::move(*value);
        known->staged = false;
        return;
    }
    damagedValues().push_back({key, std::move(*value), {}, false});
}

void stageDamagedSaveData() {
    engine::KeyValueStore& store = engine::keyValueStore();
    for (DamagedValue& damaged : damagedValues()) {
        if (damaged.staged) continue;
        // Tries ".bad", ".bad2", ".bad3" and so on. The first free key takes the copy; a key that
        // already holds the same value is reused, so damage met again at a later start adds no
        // second copy. A key holding anything else is passed over.
        for (int n = 1;; ++n) {
            damaged.badKey = damaged.key + ".bad" + (n == 1 ? std::string() : std::to_string(n));
            if (!store.contains(damaged.badKey)) {
                writeStoredValue(store, damaged.badKey, damaged.value);
                break;
            }
            if (readStoredValue(store, damaged.badKey) == damaged.value) break;  // kept before
        }
        damaged.staged = true;
    }
}

void settleDamagedSaveData(bool committed) {
    auto& values = damagedValues();
    for (DamagedValue& damaged : values) {
        if (!damaged.staged) continue;
        if (committed) {
            engine::logError("save data under '%s' could not be loaded as it is; kept its %s as '%s'",
                             damaged.key.c_str(), describe(damaged.value).c_str(), damaged.badKey.c_str());
        } else {
            engine::logError("save data under '%s' could not be loaded and its copy was not kept; it stays "
                             "untouched until a copy is", damaged.key.c_str());
            // Back to noted: isAwaitingCopy answers true again, and the next stageDamagedSaveData
            // repeats the copy.
            damaged.staged = false;
        }
    }
    // Erased after the loop, because erasing inside it would invalidate the iteration. Entries not
    // staged in this batch stay in the list.
    if (committed) std::erase_if(values, [](const DamagedValue& damaged) { return damaged.staged; });
}

bool isAwaitingCopy(const std::string& key) {
    const DamagedValue* damaged = findDamaged(key);
    return damaged && !damaged->staged;
}

void forgetDamagedSaveData() { damagedValues().clear(); }

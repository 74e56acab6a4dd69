/*
 * Keeps typed values in a map of variants and provides the process-wide store that other code
 * reaches through keyValueStore(). The typed getters share read(), which hands back the default
 * when the key is missing or holds another type. ValueType doubles as the variant's index, so the
 * enum and the variant's alternatives must stay in the same order.
 */
#include "engine/storage/MemoryKeyValueStore.h"

#include "engine/base/Log.h"

namespace engine {

const char* valueTypeName(ValueType type) {
    switch (type) {
        case ValueType::Integer: return "integer";
        case ValueType::Bool: return "bool";
        case ValueType::Float: return "float";
        case ValueType::Double: return "double";
        case ValueType::Text: return "text";
        case ValueType::Binary: return "binary";
    }
    // Reached only by a value outside the enum, for instance from a bad cast.
    return "unknown";
}

// T is deduced from the default and must match the stored alternative exactly. Nothing is
// converted: an integer 3 read through getFloat() logs a warning and yields the default.
template <typename T>
T MemoryKeyValueStore::read(const std::string& key, const T& fallback) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    logWarning("key-value store: '%s' holds a %s value; using the default", key.c_str(),
               valueTypeName(static_cast<ValueType>(found->second.index())));
    return fallback;
}

std::int64_t MemoryKeyValueStore::getInteger(const std::string& key, std::int64_t fallback) const { return read(key, fallback); }
bool MemoryKeyValueStore::getBool(const std::string& key, bool fallback) const { return read(key, fallback); }
float MemoryKeyValueStore::getFloat(const std::string& key, float fallback) const { return read(key, fallback); }
double MemoryKeyValueStore::getDouble(const std::string& key, double fallback) const { return read(key, fallback); }
std::string MemoryKeyValueStore::getText(const std::string& key, const std::string& fallback) const { return read(key, fallback); }
Bytes MemoryKeyValueStore::getBinary(const std::string& key, const Bytes& fallback) const { return read(key, fallback); }

// Assignment replaces the old value together with its type, so setText() on a key that held an
// integer turns it into a text key.
void MemoryKeyValueStore::setInteger(const std::string& key, std::int64_t value) { values_[key] = value; }
void MemoryKeyValueStore::setBool(const std::string& key, bool value) { values_[key] = value; }
void MemoryKeyValueStore::setFloat(const std::string& key, float value) { values_[key] = value; }
void MemoryKeyValueStore::setDouble(const std::string& key, double value) { values_[key] = value; }
void MemoryKeyValueStore::setText(const std::string& key, const std::string& value) { values_[key] = value; }
void MemoryKeyValueStore::setBinary(const std::string& key, const Bytes& value) { values_[key] = value; }

bool MemoryKeyValueStore::contains(const std::string& key) const { return values_.count(key) != 0; }

std::optional<ValueType> MemoryKeyValueStore::typeOf(const std::string& key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return static_cast<ValueType>(found->second.index());
}

void MemoryKeyValueStore::remove(const std::string& key) { values_.erase(key); }

// The order is that of the map's iteration; the interface promises sorted keys, so the container
// has to be an ordered one.
std::vector<std::string> MemoryKeyValueStore::keys() const {
    std::vector<std::string> all;
    all.reserve(values_.size());
    for (const auto& entry : values_) all.push_back(entry.first);
    return all;
}

bool MemoryKeyValueStore::commitBatch() {
    // Only the outermost commit is counted: depth 2 to 1 adds nothing, 1 to 0 adds one. The first
    // test keeps an unmatched commit from taking the depth below zero.
    if (batchDepth_ > 0 && --batchDepth_ == 0) ++commitCount_;
    return !refusesCommits_;
}

// Asks each key's type first, so that the matching getter is used and the defaults passed below
// are mere fillers. The copy shares nothing with the source afterwards.
std::unique_ptr<MemoryKeyValueStore> MemoryKeyValueStore::copyOf(const KeyValueStore& store) {
    auto copy = std::make_unique<MemoryKeyValueStore>();
    for (const std::string& key : store.keys()) {
        const std::optional<ValueType> type = store.typeOf(key);
        if (!type) continue;
        switch (*type) {
            case ValueType::Integer: copy->setInteger(key, store.getInteger(key, 0)); break;
            case ValueType::Bool: copy->setBool(key, store.getBool(key, false)); break;
            case ValueType::Float: copy->setFloat(key, store.getFloat(key, 0.0f)); break;
            case ValueType::Double: copy->setDouble(key, store.getDouble(key, 0.0)); break;
            case ValueType::Text: copy->setText(key, store.getText(key, "")); break;
            case ValueType::Binary: copy->setBinary(key, store.getBinary(key, {})); break;
        }
    }
    return copy;
}

namespace {
// A function-local static is built on first use, so the store is ready even for code that runs
// during static initialisation.
std::unique_ptr<KeyValueStore>& installedStore() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}
}  // namespace

KeyValueStore& keyValueStore() { return *installedStore(); }

// The previous store is destroyed here, so references from keyValueStore() and any open
// KeyValueBatch on it must be gone before the call.
void setKeyValueStore(std::unique_ptr<KeyValueStore> store) {
    installedStore() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

}  // namespace engine

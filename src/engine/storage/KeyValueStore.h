#pragma once
// The engine's persistent key-value store.
//
// Every key holds one typed value. A read names the type it expects and gives a default: a
// missing key, or a key holding another type, yields the default (the latter with a logged
// warning). Writes take effect at once; writes between beginBatch() and commitBatch() land
// together or not at all (a persistent store keeps the old values if the process dies first).
// The process-wide store starts in memory; the program installs the persistent one at start.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ValueType { Integer, Bool, Float, Double, Text, Binary };

const char* valueTypeName(ValueType type);

using Bytes = std::vector<std::uint8_t>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int64_t getInteger(const std::string& key, std::int64_t fallback) const = 0;
    virtual bool getBool(const std::string& key, bool fallback) const = 0;
    virtual float getFloat(const std::string& key, float fallback) const = 0;
    virtual double getDouble(const std::string& key, double fallback) const = 0;
    virtual std::string getText(const std::string& key, const std::string& fallback) const = 0;
    virtual Bytes getBinary(const std::string& key, const Bytes& fallback) const = 0;

    virtual void setInteger(const std::string& key, std::int64_t value) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setDouble(const std::string& key, double value) = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    virtual void setBinary(const std::string& key, const Bytes& value) = 0;

    virtual bool contains(const std::string& key) const = 0;
    // The type stored under key, or nothing when the key is missing.
    virtual std::optional<ValueType> typeOf(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;
    // Every key, sorted.
    virtual std::vector<std::string> keys() const = 0;

    // Batches nest; only the outermost commit writes. Returns false when the commit failed,
    // in which case none of the batch's writes took effect.
    virtual void beginBatch() = 0;
    virtual bool commitBatch() = 0;
};

// Runs a batch for the lifetime of the object; commits in commit() or, if never called, on
// destruction.
class KeyValueBatch {
public:
    explicit KeyValueBatch(KeyValueStore& store) : store_(&store) { store_->beginBatch(); }
    ~KeyValueBatch() { if (store_) store_->commitBatch(); }
    KeyValueBatch(const KeyValueBatch&) = delete;
    KeyValueBatch& operator=(const KeyValueBatch&) = delete;
    bool commit() {
        KeyValueStore* store = store_;
        store_ = nullptr;
        return store->commitBatch();
    }

private:
    KeyValueStore* store_;
};

// The process-wide store (in memory until replaced).
KeyValueStore& keyValueStore();
// Installs a store; null restores a fresh in-memory store.
void setKeyValueStore(std::unique_ptr<KeyValueStore> store);

}  // namespace engine

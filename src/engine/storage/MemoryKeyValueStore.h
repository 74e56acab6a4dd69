#pragma once
// A KeyValueStore held in memory: for tests, for the time before the persistent store opens,
// and in place of a store that cannot be written (a read-only folder, a full disk at start): a
// copy of what that store held, on which the session plays while every commit reports that
// nothing was kept, so the game can tell the player.

#include <map>
#include <memory>
#include <variant>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class MemoryKeyValueStore final : public KeyValueStore {
public:
    // Every value of `store`, copied.
    static std::unique_ptr<MemoryKeyValueStore> copyOf(const KeyValueStore& store);
    // From now on every outermost commit answers false (its writes still take effect here).
    void refuseCommits() { refusesCommits_ = true; }

    std::int64_t getInteger(const std::string& key, std::int64_t fallback) const override;
    bool getBool(const std::string& key, bool fallback) const override;
    float getFloat(const std::string& key, float fallback) const override;
    double getDouble(const std::string& key, double fallback) const override;
    std::string getText(const std::string& key, const std::string& fallback) const override;
    Bytes getBinary(const std::string& key, const Bytes& fallback) const override;

    void setInteger(const std::string& key, std::int64_t value) override;
    void setBool(const std::string& key, bool value) override;
    void setFloat(const std::string& key, float value) override;
    void setDouble(const std::string& key, double value) override;
    void setText(const std::string& key, const std::string& value) override;
    void setBinary(const std::string& key, const Bytes& value) override;

    bool contains(const std::string& key) const override;
    std::optional<ValueType> typeOf(const std::string& key) const override;
    void remove(const std::string& key) override;
    std::vector<std::string> keys() const override;

    void beginBatch() override { ++batchDepth_; }
    bool commitBatch() override;

    // Counts outermost commits, so tests can see that a save was one batch.
    int commitCount() const { return commitCount_; }

private:
    // Order matches ValueType.
    using Value = std::variant<std::int64_t, bool, float, double, std::string, Bytes>;
    template <typename T>
    T read(const std::string& key, const T& fallback) const;

    std::map<std::string, Value> values_;
    int batchDepth_ = 0;
    int commitCount_ = 0;
    bool refusesCommits_ = false;
};

}  // namespace engine

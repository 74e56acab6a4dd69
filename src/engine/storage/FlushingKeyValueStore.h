#pragma once
// A store that tells when its changes became durable, for a platform that must copy the store's
// file to where it survives the process (the browser's IndexedDB behind emscripten's file system).
//
// Every call goes to the wrapped store. The flush callback runs after each change that the
// wrapped store has made durable: a write or a removal outside any batch, and
// the outermost commit of a batch that succeeded. Writes inside a batch and a failed commit
// flush nothing, so a half batch never reaches the lasting copy.

#include <functional>
#include <memory>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class FlushingKeyValueStore final : public KeyValueStore {
public:
    FlushingKeyValueStore(std::unique_ptr<KeyValueStore> inner, std::function<void()> flush);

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

    void beginBatch() override;
    bool commitBatch() override;

private:
    // Flushes unless a batch is open.
    void changed();

    std::unique_ptr<KeyValueStore> inner_;
    std::function<void()> flush_;
    int batchDepth_ = 0;
};

}  // namespace engine

/*
 * Wraps another key-value store and calls a callback once changes to it count as done. Reads pass
 * straight through, while setters and removals change the wrapped store first and then go through
 * changed(), which holds the callback back while a batch is open. Batch calls are forwarded too,
 * with a depth counted here so that only the outermost successful commit runs the callback.
 */
#include "engine/storage/FlushingKeyValueStore.h"

namespace engine {

// Takes ownership of the store. Both arguments must be set, since neither is checked before use
// and calling an empty std::function throws.
FlushingKeyValueStore::FlushingKeyValueStore(std::unique_ptr<KeyValueStore> inner, std::function<void()> flush)
    : inner_(std::move(inner)), flush_(std::move(flush)) {}

std::int64_t FlushingKeyValueStore::getInteger(const std::string& key, std::int64_t fallback) const {
    return inner_->getInteger(key, fallback);
}
bool FlushingKeyValueStore::getBool(const std::string& key, bool fallback) const {
    return inner_->getBool(key, fallback);
}
float FlushingKeyValueStore::getFloat(const std::string& key, float fallback) const {
    return inner_->getFloat(key, fallback);
}
double FlushingKeyValueStore::getDouble(const std::string& key, double fallback) const {
    return inner_->getDouble(key, fallback);
}
std::string FlushingKeyValueStore::getText(const std::string& key, const std::string& fallback) const {
    return inner_->getText(key, fallback);
}
Bytes FlushingKeyValueStore::getBinary(const std::string& key, const Bytes& fallback) const {
    return inner_->getBinary(key, fallback);
}

void FlushingKeyValueStore::setInteger(const std::string& key, std::int64_t value) {
    inner_->setInteger(key, value);
    changed();
}
void FlushingKeyValueStore::setBool(const std::string& key, bool value) {
    inner_->setBool(key, value);
    changed();
}
void FlushingKeyValueStore::setFloat(const std::string& key, float value) {
    inner_->setFloat(key, value);
    changed();
}
void FlushingKeyValueStore::setDouble(const std::string& key, double value) {
    inner_->setDouble(key, value);
    changed();
}
void FlushingKeyValueStore::setText(const std::string& key, const std::string& value) {
    inner_->setText(key, value);
    changed();
}
void FlushingKeyValueStore::setBinary(const std::string& key, const Bytes& value) {
    inner_->setBinary(key, value);
    changed();
}

bool FlushingKeyValueStore::contains(const std::string& key) const { return inner_->contains(key); }
std::optional<ValueType> FlushingKeyValueStore::typeOf(const std::string& key) const { return inner_->typeOf(key); }
void FlushingKeyValueStore::remove(const std::string& key) {
    inner_->remove(key);
    changed();
}
std::vector<std::string> FlushingKeyValueStore::keys() const { return inner_->keys(); }

void FlushingKeyValueStore::beginBatch() {
    ++batchDepth_;
    inner_->beginBatch();
}

bool FlushingKeyValueStore::commitBatch() {
    // The count drops before the test below, so in two nested batches the inner commit goes 2 to 1
    // and stays quiet, and the outer goes 1 to 0 and flushes. An unmatched commit leaves it at 0.
    if (batchDepth_ > 0) --batchDepth_;
    const bool committed = inner_->commitBatch();
    if (committed && batchDepth_ == 0) flush_();
    return committed;
}

// Must run after the inner write, or the callback would see the old contents.
void FlushingKeyValueStore::changed() {
    if (batchDepth_ == 0) flush_();
}

}  // namespace engine

/*
 * Makes sure the app's settings exist in the key-value store before the rest of the start reads
 * them. Each helper keeps a value already there and otherwise writes the default, so running it on
 * every launch is harmless to existing settings. All writes go through one batch, committed at the
 * end.
 */
#include "app/KeyValueDefaults.h"

#include "app/config/Common.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/Host.h"

namespace app {

namespace {

// A save key holding a value of another type is left for the save data to keep as damaged.
void giveBinaryDefault(engine::KeyValueStore& store, const char* key) {
    if (store.contains(key)) return;
    store.setBinary(key, engine::Bytes{});
}

void giveIntegerDefault(engine::KeyValueStore& store, const char* key, std::int64_t fallback) {
    store.setInteger(key, store.getInteger(key, fallback));
}

void giveBoolDefault(engine::KeyValueStore& store, const char* key, bool fallback) {
    store.setBool(key, store.getBool(key, fallback));
}

void giveLanguageDefault(engine::KeyValueStore& store) {
    const char* key = Common::getKeyDebugLanguageType();
    if (store.contains(key)) {
        // The key exists, so this keeps the player's choice; the system's languages are asked for
        // only while the key is missing.
        giveIntegerDefault(store, key, -1);
        return;
    }
    // For example, "fr-FR" then "ja-JP" stores 0 (Japanese), while "fr-FR" alone finds nothing and
    // stores -1.
    const auto language = Common::findLanguage(platform::host().getPreferredLanguages());
    store.setInteger(key, language ? static_cast<int>(*language) : -1);
    // The label is looked up from the stored value, so the write has to come first; a stored -1 is
    // reported as "zh-Hans".
    Common::analyticsSendEvent("Language", "FirstStart", Common::getLanguageStr(), 1);
}

}  // namespace

void giveKeyValueDefaults() {
    engine::KeyValueStore& store = engine::keyValueStore();
    engine::KeyValueBatch batch(store);
    giveBinaryDefault(store, Common::getKeySaveData());
    giveBinaryDefault(store, Common::getKeySaveDataV2());
    giveIntegerDefault(store, Common::getKeyResetSaveCount(), 0);
    giveIntegerDefault(store, Common::getKeyAppPreviousTime(), 0);
    giveIntegerDefault(store, Common::getKeyAppStartCount(), 0);
    giveIntegerDefault(store, Common::getKeyAppRestartDays(), 0);
    giveIntegerDefault(store, Common::getKeyInterstitialLoadCount(), 0);
    giveBoolDefault(store, Common::getKeyIsDisableReviewDialog(), false);
    giveIntegerDefault(store, Common::getKeyReviewDialogWaitCount(), 0);
    giveLanguageDefault(store);
    batch.commit();
}

}  // namespace app

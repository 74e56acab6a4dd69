/*
 * Decides whether a store file left by a session holds what the reference history allows.
 * judgeStore first checks the file with SQLite, then reads the generations through the engine's
 * store and tries to load each one. Only then does it compare the set with the history: the save
 * in progress, the one before, and finally any older save. A set that matches none of them is
 * broken down by generation to explain the verdict.
 */
#include "StoreJudge.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/HexText.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/SaveData.h"

namespace crashtest {

namespace {

// "ok", or what SQLite's integrity check (or the open) reports.
std::string integrityOf(const std::string& path) {
    sqlite3* db = nullptr;
    std::string report;
    // Without the CREATE flag a missing file is an error instead of a new empty database. Write
    // access lets SQLite roll back a journal that the killed process left behind.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        report = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        char* message = nullptr;
        const int rc = sqlite3_exec(db, "PRAGMA integrity_check",
                                    [](void* out, int, char** values, char**) {
                                        // SQLite calls this once per result row, so several
                                        // findings are joined with "; ", and a sound file leaves
                                        // just "ok". Returning 0 asks for the next row.
                                        auto& text = *static_cast<std::string*>(out);
                                        text += text.empty() ? "" : "; ";
                                        text += values[0] ? values[0] : "";
                                        return 0;
                                    },
                                    &report, &message);
        if (rc != SQLITE_OK) report = std::string("integrity check failed: ") + (message ? message : "");
        sqlite3_free(message);
    }
    // A failed open can still hand out a handle, so it is closed on both paths, after its message
    // has been read.
    sqlite3_close(db);
    return report;
}

// The first generation that is missing or does not load, or nullptr when all load.
const char* firstUnloadable(const SaveSet& set) {
    // The order must match getSaveDataKeys(), because one index picks the key, the generation and
    // its loader. The loaders take no store, so judgeStore installs the judged one before calling
    // this.
    bool (*const loaders[])() = {loadGameDataV1, loadGameDataV2, loadGameDataV3};
    for (std::size_t i = 0; i < getSaveDataKeys().size(); ++i) {
        // Each loader starts from a fresh record, so nothing loaded for the previous generation
        // carries over.
        getGameData() = GameData();
        if (!set.generations[i] || !loaders[i]()) return getSaveDataKeys()[i];
    }
    return nullptr;
}

Verdict verdict(Outcome outcome, std::string reason) { return {outcome, false, std::move(reason)}; }

}  // namespace

SaveSet savesInStore(const engine::KeyValueStore& store) {
    SaveSet set;
    for (std::size_t i = 0; i < getSaveDataKeys().size(); ++i) {
        const char* key = getSaveDataKeys()[i];
        if (store.typeOf(key) != engine::ValueType::Binary) continue;
        const engine::Bytes bytes = store.getBinary(key, {});
        // Hex text is the form the history holds, so the sets compare directly. An empty or
        // non-binary value stays unset, as in readSaveDump.
        if (!bytes.empty()) set.generations[i] = engine::hexText(bytes);
    }
    return set;
}

const char* outcomeName(Outcome outcome) {
    switch (outcome) {
        case Outcome::Kept: return "kept";
        case Outcome::Torn: return "torn";
        case Outcome::Lost: return "lost";
        case Outcome::Reset: return "reset";
    }
    return "?";
}

Verdict judgeStore(const std::string& storePath, const SaveHistory& history, int savesStarted, bool finished) {
    const SaveSet* inProgress = history.after(savesStarted);
    // With no save begun this asks for save -1 and gets null, so only the empty set of save 0 can
    // match.
    const SaveSet* before = finished ? nullptr : history.after(savesStarted - 1);
    if (!inProgress) {
        return verdict(Outcome::Torn, "the session began save " + std::to_string(savesStarted) + " of " +
                                          std::to_string(history.saveCount()));
    }
    SaveSet set;
    std::error_code error;
    // A missing file leaves the set empty, which equals save 0. That is kept when the kill came
    // before or during save 1.
    if (std::filesystem::exists(storePath, error)) {
        const std::string integrity = integrityOf(storePath);
        if (integrity != "ok") return verdict(Outcome::Torn, "integrity check: " + integrity);
        std::string message;
        auto store = engine::SqliteKeyValueStore::open(storePath, nullptr, &message);
        if (!store) return verdict(Outcome::Torn, "the store does not open: " + message);
        engine::setKeyValueStore(std::move(store));
        set = savesInStore(engine::keyValueStore());
        // An empty set is not loaded, since nothing saved is a valid state early in a session; the
        // comparisons below decide whether it is one here.
        const char* unloadable = set.empty() ? nullptr : firstUnloadable(set);
        engine::setKeyValueStore(nullptr);
        if (unloadable) {
            return verdict(Outcome::Reset, std::string("\"") + unloadable + "\" is missing or does not load");
        }
    }
    if (set == *inProgress) return {};
    if (before && set == *before) return {Outcome::Kept, true, {}};
    const int match = history.latestMatch(set);
    if (set.empty()) return verdict(Outcome::Reset, "no save data although a save was completed");
    // For a session killed in its save 5 that still holds save 3, the reason reads "holds save 3
    // after save 4 was completed".
    if (match >= 0) {
        return verdict(Outcome::Lost, "holds save " + std::to_string(match) + " after save " +
                                          std::to_string(finished ? savesStarted : savesStarted - 1) +
                                          " was completed");
    }
    std::string parts;
    for (std::size_t i = 0; i < getSaveDataKeys().size(); ++i) {
        int found = -1;
        // Each generation is looked up on its own, and the latest save holding it wins. This
        // relies on the history having a set for every count up to saveCount(), as
        // fromReferenceRun ensures.
        for (int n = 0; n <= history.saveCount(); ++n) {
            if (history.after(n)->generations[i] == set.generations[i]) found = n;
        }
        parts += std::string(i ? ", " : "") + getSaveDataKeys()[i] + (found < 0 ? " of no save" : " of save " + std::to_string(found));
    }
    return verdict(Outcome::Torn, "the save data is of no single save (" + parts + ")");
}

}  // namespace crashtest

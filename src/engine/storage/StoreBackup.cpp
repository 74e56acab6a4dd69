/*
 * Copies a SQLite store into another file, as a backup or a restore. Both entry points first have
 * unsoundStore open and check the source, and only then let copyPages run the online backup in
 * small steps. They differ in what they accept as a target: a backup wants a path where nothing
 * exists, while a restore overwrites a file that is itself a sound store. An empty string from
 * unsoundStore means sound, so its result can serve directly as the caller's message.
 */
#include "engine/storage/StoreBackup.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace engine {

namespace {

// A step copies at most this many pages, so a 1000-page store takes 16 steps, the last one copying
// 40.
constexpr int kPagesPerStep = 64;
constexpr int kBusyPauseMilliseconds = 20;
constexpr auto kGiveUpAfter = std::chrono::seconds(30);

// One database handle, closed on every path.
struct Database {
    sqlite3* db = nullptr;
    // sqlite3_open_v2 usually hands out a handle even when it fails, and that one must be closed
    // too; closing null does nothing.
    ~Database() { sqlite3_close(db); }
};

// Empty when the file at path is a sound store of ours: a database that passes the integrity
// check and holds the key-value table. Otherwise why it is not.
std::string unsoundStore(const std::string& path, int openFlags) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(pathFromUtf8(path), error)) return "'" + path + "' is not a file";
    Database file;
    if (sqlite3_open_v2(path.c_str(), &file.db, openFlags, nullptr) != SQLITE_OK) {
        return "cannot open '" + path + "': " + sqlite3_errmsg(file.db);
    }
    std::string report;
    // SQLite reads the file lazily, so a file that is no database can still open without an error
    // and is only found out here.
    const int rc = sqlite3_exec(file.db, "PRAGMA integrity_check",
                                [](void* out, int, char** values, char**) {
                                    *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                                    // A nonzero return would abort sqlite3_exec, and the later
                                    // rows of a damage report would be lost.
                                    return 0;
                                },
                                &report, nullptr);
    if (rc != SQLITE_OK) return "'" + path + "' is not a database: " + sqlite3_errmsg(file.db);
    if (report != "ok") return "'" + path + "' is damaged: " + report;
    sqlite3_stmt* probe = nullptr;
    // Preparing the query is enough to prove that the table and its three columns exist, so it is
    // never stepped. A zero-byte file counts as a valid empty database and passes the integrity
    // check, but is refused here.
    const int prepared = sqlite3_prepare_v2(file.db, "SELECT key, type, value FROM kv LIMIT 0", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (prepared != SQLITE_OK) return "'" + path + "' is a database but not a store of the game";
    return {};
}

// Copies every page of from into to with the online backup, waiting out the locks of a game
// that has either file open.
bool copyPages(const std::string& from, const std::string& to, int toFlags, std::string& message) {
    Database source, target;
    if (sqlite3_open_v2(from.c_str(), &source.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_open_v2(to.c_str(), &target.db, toFlags, nullptr) != SQLITE_OK) {
        // When the source fails to open, the target was never tried and its handle is still null,
        // so the error is read from the source.
        message = std::string("cannot open the files: ") + sqlite3_errmsg(target.db ? target.db : source.db);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!backup) {
        message = std::string("cannot start the copy: ") + sqlite3_errmsg(target.db);
        return false;
    }
    // The limit covers the whole copy, not just the time spent waiting for locks.
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_backup_step(backup, kPagesPerStep)) != SQLITE_DONE) {
        const bool waiting = rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
        if ((rc != SQLITE_OK && !waiting) || std::chrono::steady_clock::now() > deadline) break;
        if (waiting) sqlite3_sleep(kBusyPauseMilliseconds);
    }
    // Must run before the two handles close, and runs however the loop ended. It frees the backup
    // and rolls back the target's changes if the last page was not reached.
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE || finished != SQLITE_OK) {
        message = std::string("the copy did not complete: ") + sqlite3_errstr(rc != SQLITE_DONE ? rc : finished);
        return false;
    }
    return true;
}

}  // namespace

bool backupStore(const std::string& from, const std::string& to, std::string& message) {
    message = unsoundStore(from, SQLITE_OPEN_READONLY);
    if (!message.empty()) return false;
    std::error_code error;
    if (std::filesystem::exists(pathFromUtf8(to), error)) {
        message = "'" + to + "' already exists; back up into a new file";
        return false;
    }
    if (copyPages(from, to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, message)) return true;
    // Removes only a partial file of this call, because an existing target was refused above.
    std::filesystem::remove(pathFromUtf8(to), error);
    return false;
}

bool restoreStore(const std::string& from, const std::string& to, std::string& message) {
    message = unsoundStore(from, SQLITE_OPEN_READONLY);
    if (!message.empty()) return false;
    std::error_code error;
    if (std::filesystem::exists(pathFromUtf8(to), error)) {
        const std::string why = unsoundStore(to, SQLITE_OPEN_READWRITE);
        if (!why.empty()) {
            message = "will not replace " + why;
            return false;
        }
    }
    // Nothing is deleted on failure, unlike in backupStore, since `to` may be the player's
    // existing store.
    return copyPages(from, to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, message);
}

}  // namespace engine

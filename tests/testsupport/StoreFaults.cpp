/*
 * Installs and removes triggers on the kv table through short-lived connections of its own, so a
 * store that is open elsewhere meets the refusal inside its own statements. The triggers are part
 * of the file and last until they are dropped. Their names all begin with "refuse", which is how
 * allowWrites finds them again.
 */
#include "testsupport/StoreFaults.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace testsupport {

namespace {

constexpr const char* kRefusal = "SELECT RAISE(ABORT, 'disk says no')";

// Runs `sql` (freed here) on its own connection to the file at `path`.
bool execute(const std::string& path, char* sql) {
    sqlite3* db = nullptr;
    bool done = false;
    // A null `sql` means that sqlite3_mprintf ran out of memory; db then stays null, which
    // sqlite3_close accepts.
    if (sql != nullptr && sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        done = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_free(sql);
    sqlite3_close(db);
    return done;
}

}  // namespace

bool refuseWritesOf(const std::string& path, const std::string& key) {
    // %w doubles quotes inside the trigger's name, and %Q quotes the key as a literal: it's
    // becomes 'it''s'. A second refusal of the same key returns false, as the trigger already
    // exists.
    return execute(path, sqlite3_mprintf("CREATE TRIGGER \"refuse_%w\" BEFORE INSERT ON kv WHEN NEW.key = %Q BEGIN %s; END;",
                                         key.c_str(), key.c_str(), kRefusal));
}

bool refuseAllWrites(const std::string& path) {
    return execute(path, sqlite3_mprintf("CREATE TRIGGER refuse_all_inserts BEFORE INSERT ON kv BEGIN %s; END;"
                                         "CREATE TRIGGER refuse_all_removals BEFORE DELETE ON kv BEGIN %s; END;",
                                         kRefusal, kRefusal));
}

bool allowWrites(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_stmt* list = nullptr;
    bool done = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'refuse%'",
                                   -1, &list, nullptr) == SQLITE_OK;
    std::vector<std::string> triggers;
    while (done && sqlite3_step(list) == SQLITE_ROW) {
        triggers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    }
    // The names are collected and the query finalised before any drop, because SQLite will not
    // drop a trigger while a statement is still reading on the same connection.
    sqlite3_finalize(list);
    for (const std::string& name : triggers) {
        char* sql = sqlite3_mprintf("DROP TRIGGER \"%w\";", name.c_str());
        // `done` stands last so that the drop runs even after an earlier one failed, while the
        // result stays false.
        done = sql != nullptr && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK && done;
        sqlite3_free(sql);
    }
    sqlite3_close(db);
    return done;
}

}  // namespace testsupport

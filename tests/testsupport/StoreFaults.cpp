#include "testsupport/StoreFaults.h"

#include <sqlite3.h>

namespace testsupport {

bool refuseWritesOf(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    char* sql = sqlite3_mprintf(
        "CREATE TRIGGER refuse_%q BEFORE INSERT ON kv WHEN NEW.key = %Q BEGIN SELECT RAISE(ABORT, 'disk says no'); END;",
        key.c_str(), key.c_str());
    const bool done = sql != nullptr && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_free(sql);
    sqlite3_close(db);
    return done;
}

}  // namespace testsupport

/*
 * Keeps typed values under text keys in one SQLite table and decides at start which store the
 * program gets. openPersistentStore tries a writable open, moves an unusable file aside and tries
 * again, then falls back to a memory copy of what can still be read. Both public opens go through
 * openAs, which inspects a file before changing it. Typed reads share one lookup statement, which
 * must be reset after use; writes end in runWrite. Nested batches form one transaction:
 * batchDepth_ finds the outermost begin and commit, and batchFailed_ makes later writes do nothing
 * until that commit rolls back.
 */
#include "engine/storage/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/WalCheckpointer.h"

namespace engine {

namespace {

// How long SQLite keeps retrying a locked database before it returns SQLITE_BUSY. The wait happens
// on the calling thread.
constexpr int kBusyTimeoutMilliseconds = 1000;
// Must equal the number of ValueType enumerators: findRow accepts stored types 0 to 5 and treats a
// stored 6 as unknown.
constexpr int kValueTypeCount = 6;

// The value column has no declared type, so SQLite applies no conversion and keeps the integer,
// real, text or blob as it was bound. A change of columns here must be matched in kStoreColumns,
// or openAs will refuse the stores it has just made.
const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv ("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// The column names of kCreateTable in their declared order, joined as openAs joins them. Types and
// constraints are not compared.
constexpr const char* kStoreColumns = "key,type,value";

// A missing or empty file becomes a new database; anything else must start with SQLite's header.
// Checked before SQLite opens the file, so a foreign file and its neighbours are left untouched.
bool hasDatabaseHeader(const std::string& path) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its zero: 16 bytes
    std::FILE* file = openFile(path, "rb");
    if (!file) return true;  // missing, or not readable: SQLite reports the latter
    char head[sizeof kHeader] = {};
    const std::size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    // A file of 5 bytes gives got == 5 and is refused, while one of 0 bytes passes and can become
    // a new store. Comparing all 16 bytes includes the closing zero.
    return got == 0 || (got == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0);
}

// A FIFO, a device or a folder is no store, and opening the first may block for ever: only a
// regular file, or nothing yet, is handed to SQLite.
bool isRegularFileOrAbsent(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(pathFromUtf8(path), error);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    // status follows symbolic links, so a link to a regular file passes.
    return error || status.type() == std::filesystem::file_type::regular;  // errors: SQLite reports them
}

// Whether the store's write-ahead log holds anything (then the main file alone is not the store).
bool hasLogContent(const std::string& path) {
    std::error_code error;
    const std::filesystem::path log = pathFromUtf8(path + "-wal");
    if (!std::filesystem::exists(log, error)) return false;
    // Once the log is known to exist, doubt counts as content: a regular log of 0 bytes gives
    // false, but a failed size query gives true. The immutable open ignores the log, so a wrong
    // false here would hide committed values.
    return !std::filesystem::is_regular_file(log, error) || std::filesystem::file_size(log, error) > 0 || error;
}

// The path as an SQLite URI that opens the file as unchanging (no log, no shared memory).
std::string immutableUri(const std::string& path) {
    std::string absolute = utf8FromPath(std::filesystem::absolute(pathFromUtf8(path)));
    std::replace(absolute.begin(), absolute.end(), '\\', '/');
    // "file:///home/..." here, "file:///C:/..." on Windows.
    std::string uri = absolute.starts_with('/') ? "file://" : "file:///";
    for (const char c : absolute) {
        // These three characters have a meaning of their own in a URI, so they are escaped: a file
        // named "a?b" becomes "a%3Fb". Left alone, the '?' would end the path and start the
        // parameters.
        if (c == '%' || c == '?' || c == '#') {
            uri += formatString("%%%02X", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    // SQLite reads this parameter only when the open has SQLITE_OPEN_URI, which openAs sets for
    // Access::Immutable. It also turns off locking and change detection, so it suits a file that
    // nobody writes meanwhile.
    return uri + "?immutable=1";
}

// Result codes that say the file's content is not a database we can use.
bool meansNotAStore(int resultCode) {
    // Extended codes keep the primary code in their low 8 bits: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

// Owns the prepared statements of one connection. It must be destroyed before sqlite3_close, which
// refuses to close a connection that still has statements. The pointers start null and finalizing
// null does nothing, so a prepare that stopped halfway is cleaned up the same way.
struct SqliteKeyValueStore::Statements {
    sqlite3_stmt* lookup = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* listKeys = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {lookup, upsert, erase, listKeys, begin, commit, rollback}) {
            sqlite3_finalize(statement);
        }
    }

    // Prepares every statement; returns the first failing result code, or SQLITE_OK.
    int prepare(sqlite3* db) {
        // Column and parameter positions are relied on elsewhere: findRow reads the type from
        // column 0, the getters read the value from column 1, and write binds key, type and value
        // as 1, 2 and 3. BEGIN IMMEDIATE takes the write lock at once, so a competing writer shows
        // up in beginBatch and not at some later write.
        const struct {
            sqlite3_stmt** target;
            const char* sql;
        } all[] = {
            {&lookup, "SELECT type, value FROM kv WHERE key = ?1"},
            {&upsert, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)"},
            {&erase, "DELETE FROM kv WHERE key = ?1"},
            {&listKeys, "SELECT key FROM kv ORDER BY key"},
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
        };
        for (const auto& entry : all) {
            // Preparing resolves table and column names, so table kv must exist by now. The flag
            // tells SQLite that the statement will be kept for long.
            const int rc = sqlite3_prepare_v3(db, entry.sql, -1, SQLITE_PREPARE_PERSISTENT,
                                              entry.target, nullptr);
            if (rc != SQLITE_OK) return rc;
        }
        return SQLITE_OK;
    }
};

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::open(const std::string& path,
                                                               OpenFailure* failure,
                                                               std::string* message) {
    return openAs(path, Access::ReadWrite, failure, message);
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::openReadOnly(const std::string& path,
                                                                       OpenFailure* failure,
                                                                       std::string* message) {
    std::error_code error;
    // The checks in openAs let a missing file pass because a writable open may create it, so a
    // reader has to refuse it here.
    if (!std::filesystem::exists(pathFromUtf8(path), error)) {
        if (failure) *failure = OpenFailure::CannotOpen;
        if (message) *message = formatString("no store at '%s'", path.c_str());
        return nullptr;
    }
    // With nothing in the log the file alone is the whole store: read it as unchanging, which
    // makes no shared-memory file (a read-only folder or a full disk could not give one) and
    // leaves the folder as it was. A log with content must be read through, as a reader does.
    if (!hasLogContent(path)) return openAs(path, Access::Immutable, failure, message);
    return openAs(path, Access::ReadOnly, failure, message);
}

// Goes from checks by path, through the open and a look at the schema, to setup and statement
// preparation. The kind of failure matters to openPersistentStore: NotAStore makes it move the
// file away, CannotOpen leaves the file in place.
std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::openAs(const std::string& path, Access access,
                                                                 OpenFailure* failure, std::string* message) {
    sqlite3* db = nullptr;
    // Captures db by reference, so it closes whatever connection exists at the moment of failure;
    // closing null does nothing. The text is complete before the close, after which sqlite3_errmsg
    // could no longer be asked.
    auto fail = [&](OpenFailure why, const std::string& text) {
        if (failure) *failure = why;
        if (message) *message = text;
        sqlite3_close(db);
        return std::unique_ptr<SqliteKeyValueStore>();
    };
    // Must come before hasDatabaseHeader, which opens the file itself and would block on a FIFO
    // without a writer.
    if (!isRegularFileOrAbsent(path)) {
        return fail(OpenFailure::CannotOpen, formatString("cannot open '%s': not a regular file", path.c_str()));
    }
    if (!hasDatabaseHeader(path)) {
        return fail(OpenFailure::NotAStore, formatString("'%s' is not a database", path.c_str()));
    }
    const int flags = access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                   : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const std::string name = access == Access::Immutable ? immutableUri(path) : path;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    // SQLite usually hands back a connection even when the open fails, and fail closes it. The
    // text comes from the code alone because db can also be null here.
    if (rc != SQLITE_OK) {
        return fail(OpenFailure::CannotOpen,
                    formatString("cannot open '%s': %s", path.c_str(), sqlite3_errstr(rc)));
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);

    // Look before changing anything: a file that is not ours must stay exactly as it was.
    std::string columns;
    // SQLite reads the file lazily, so damage that the header check missed can first appear here
    // and not at the open. A missing table is no error: it yields no rows and leaves columns
    // empty.
    rc = sqlite3_exec(db, "SELECT name FROM pragma_table_info('kv')",
                      [](void* names, int, char** values, char**) {
                          auto& list = *static_cast<std::string*>(names);
                          // The comma goes before each name but the first, so a store's own table
                          // gives exactly "key,type,value".
                          list += list.empty() ? "" : ",";
                          list += values[0] ? values[0] : "";
                          return 0;
                      },
                      &columns, nullptr);
    // Damage counts as NotAStore, but a lock held past the timeout is CannotOpen, so a healthy
    // store that is merely busy is not moved aside.
    if (rc != SQLITE_OK) {
        const std::string text = formatString("'%s': %s", path.c_str(), sqlite3_errmsg(db));
        return fail(meansNotAStore(rc) ? OpenFailure::NotAStore : OpenFailure::CannotOpen, text);
    }
    // A table kv with the columns "key,value", for example, is refused here before any statement
    // could write to it.
    if (!columns.empty() && columns != kStoreColumns) {
        return fail(OpenFailure::NotAStore, formatString("'%s' holds a table 'kv' of another kind (%s)",
                                                         path.c_str(), columns.c_str()));
    }
    // A reader may not create the table, so even an empty database is refused.
    if (columns.empty() && access != Access::ReadWrite) {
        return fail(OpenFailure::NotAStore, formatString("'%s' holds no key-value table", path.c_str()));
    }
    if (columns.empty()) {
        // No store table yet: only an empty database may become a store; one holding other
        // tables belongs to someone else.
        int schemaObjects = 0;
        // sqlite_master lists indexes, views and triggers as well as tables, so any of them makes
        // the database count as in use.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master",
                          [](void* count, int, char** values, char**) {
                              *static_cast<int*>(count) = values[0] ? std::atoi(values[0]) : 0;
                              // A result other than 0 would make sqlite3_exec stop with
                              // SQLITE_ABORT.
                              return 0;
                          },
                          &schemaObjects, nullptr);
        if (rc != SQLITE_OK) {
            const std::string text = formatString("'%s': %s", path.c_str(), sqlite3_errmsg(db));
            return fail(meansNotAStore(rc) ? OpenFailure::NotAStore : OpenFailure::CannotOpen, text);
        }
        if (schemaObjects > 0) {
            return fail(OpenFailure::NotAStore,
                        formatString("'%s' is a database of other tables, not a key-value store", path.c_str()));
        }
    }
    // WAL mode is recorded in the file, but synchronous belongs to the connection and has to be
    // set at each open. With IF NOT EXISTS the last statement leaves an existing table alone.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", kCreateTable}) {
        if (access != Access::ReadWrite) break;  // a reader changes nothing
        rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const std::string text =
                formatString("'%s' (%s): %s", path.c_str(), sql, sqlite3_errmsg(db));
            return fail(meansNotAStore(rc) ? OpenFailure::NotAStore : OpenFailure::CannotOpen, text);
        }
    }
    auto statements = std::make_unique<Statements>();
    rc = statements->prepare(db);
    if (rc != SQLITE_OK) {
        // The table exists with another shape: a database, but not one of ours.
        const std::string text = formatString("'%s' has no usable key-value table: %s",
                                              path.c_str(), sqlite3_errmsg(db));
        // The statements go before fail closes the connection; otherwise sqlite3_close would
        // answer SQLITE_BUSY and leave it open. The message was taken first, while the error was
        // still current.
        statements.reset();
        return fail(OpenFailure::NotAStore, text);
    }
    // Overwrites an older reason, since openPersistentStore passes the same variable to both of
    // its attempts.
    if (failure) *failure = OpenFailure::None;
    // The constructor is private, so make_unique cannot reach it. From here the store owns db, and
    // fail must not be used any more.
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, db, std::move(statements)));
    if (access == Access::ReadWrite) store->checkpointer_ = WalCheckpointer::start(path, db);
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::string path, sqlite3* db,
                                         std::unique_ptr<Statements> statements)
    : path_(std::move(path)), db_(db), statements_(std::move(statements)) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (batchDepth_ > 0) {
        logError("key-value store '%s': closed inside a batch; its writes are dropped", path_.c_str());
        // Autocommit is off only while a transaction is open. If begin failed, or SQLite has
        // already rolled back, there is nothing to undo and ROLLBACK would itself be an error.
        if (!sqlite3_get_autocommit(db_)) runControl(statements_->rollback, "rollback");
    }
    // Finalized before the close, which would otherwise be refused.
    statements_.reset();
    checkpointer_.reset();  // before the close, which checkpoints what remains
    sqlite3_close(db_);
}

// ---- reads

std::optional<ValueType> SqliteKeyValueStore::findRow(const std::string& key) const {
    sqlite3_stmt* lookup = statements_->lookup;
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so key must stay alive until
    // resetLookup clears the binding.
    sqlite3_bind_text(lookup, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(lookup);
    if (rc == SQLITE_ROW) {
        const sqlite3_int64 type = sqlite3_column_int64(lookup, 0);
        // The range is checked before the cast, so a number outside the enum never becomes a
        // ValueType. Such a row is reported like a missing one, and the typed getters answer with
        // their fallback.
        if (type >= 0 && type < kValueTypeCount) return static_cast<ValueType>(type);
        logWarning("key-value store '%s': '%s' has an unknown value type %lld", path_.c_str(),
                   key.c_str(), static_cast<long long>(type));
    } else if (rc != SQLITE_DONE) {
        // A key that is not there ends in SQLITE_DONE and is not logged; this branch is for real
        // failures, which also end as "no value".
        logError("key-value store '%s': cannot read '%s': %s", path_.c_str(), key.c_str(),
                 sqlite3_errmsg(db_));
    }
    return std::nullopt;
}

void SqliteKeyValueStore::resetLookup() const {
    // Ends the read. A lookup left on its row would keep a read transaction open, which holds back
    // checkpoints of the log. Clearing the bindings drops the pointer to the caller's key.
    sqlite3_reset(statements_->lookup);
    sqlite3_clear_bindings(statements_->lookup);
}

// On true the caller must read column 1 and then call resetLookup; on false the reset is already
// done. Types are not converted: a key written by setBool and read by getInteger gives the
// fallback and a warning.
bool SqliteKeyValueStore::seekTyped(const std::string& key, ValueType type) const {
    const std::optional<ValueType> stored = findRow(key);
    if (stored == type) return true;
    if (stored) {
        logWarning("key-value store: '%s' holds a %s value; using the default", key.c_str(),
                   valueTypeName(*stored));
    }
    resetLookup();
    return false;
}

std::int64_t SqliteKeyValueStore::getInteger(const std::string& key, std::int64_t fallback) const {
    if (!seekTyped(key, ValueType::Integer)) return fallback;
    // The value is copied out before the reset, after which the row can no longer be read. The
    // other getters keep the same order.
    const std::int64_t value = sqlite3_column_int64(statements_->lookup, 1);
    resetLookup();
    return value;
}

bool SqliteKeyValueStore::getBool(const std::string& key, bool fallback) const {
    if (!seekTyped(key, ValueType::Bool)) return fallback;
    const bool value = sqlite3_column_int64(statements_->lookup, 1) != 0;
    resetLookup();
    return value;
}

float SqliteKeyValueStore::getFloat(const std::string& key, float fallback) const {
    if (!seekTyped(key, ValueType::Float)) return fallback;
    // SQLite stores reals as 8-byte doubles, and a finite float fits in one exactly, so the
    // narrowing gives back the value that setFloat widened.
    const float value = static_cast<float>(sqlite3_column_double(statements_->lookup, 1));
    resetLookup();
    return value;
}

double SqliteKeyValueStore::getDouble(const std::string& key, double fallback) const {
    if (!seekTyped(key, ValueType::Double)) return fallback;
    const double value = sqlite3_column_double(statements_->lookup, 1);
    resetLookup();
    return value;
}

std::string SqliteKeyValueStore::getText(const std::string& key, const std::string& fallback) const {
    if (!seekTyped(key, ValueType::Text)) return fallback;
    sqlite3_stmt* lookup = statements_->lookup;
    const unsigned char* text = sqlite3_column_text(lookup, 1);
    std::string value;
    // The length is asked after sqlite3_column_text, so it counts the bytes of the UTF-8 form.
    // Using it, and not the closing zero, keeps zeros inside the text. The pointer is valid only
    // until the reset.
    if (text) value.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(lookup, 1)));
    resetLookup();
    return value;
}

Bytes SqliteKeyValueStore::getBinary(const std::string& key, const Bytes& fallback) const {
    if (!seekTyped(key, ValueType::Binary)) return fallback;
    sqlite3_stmt* lookup = statements_->lookup;
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(lookup, 1));
    Bytes value;
    // SQLite returns null for a zero-length blob, so a stored empty value comes back as empty
    // Bytes and not as the fallback.
    if (data) value.assign(data, data + sqlite3_column_bytes(lookup, 1));
    resetLookup();
    return value;
}

bool SqliteKeyValueStore::contains(const std::string& key) const {
    sqlite3_stmt* lookup = statements_->lookup;
    sqlite3_bind_text(lookup, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    // Steps the lookup directly instead of using findRow, so a row of unknown type counts as
    // present here although typeOf gives nothing for it. A failed read answers false without a log
    // line.
    const bool found = sqlite3_step(lookup) == SQLITE_ROW;
    resetLookup();
    return found;
}

std::optional<ValueType> SqliteKeyValueStore::typeOf(const std::string& key) const {
    const std::optional<ValueType> type = findRow(key);
    // findRow may have left the statement on a row, so it is reset even though the value is not
    // read.
    resetLookup();
    return type;
}

std::vector<std::string> SqliteKeyValueStore::keys() const {
    std::vector<std::string> all;
    sqlite3_stmt* list = statements_->listKeys;
    int rc;
    // The rows arrive in byte order of the keys. If a step fails, the keys gathered so far are
    // still returned, after the log line.
    while ((rc = sqlite3_step(list)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(list, 0);
        all.emplace_back(text ? reinterpret_cast<const char*>(text) : "",
                         static_cast<std::size_t>(sqlite3_column_bytes(list, 0)));
    }
    if (rc != SQLITE_DONE) {
        logError("key-value store '%s': cannot list keys: %s", path_.c_str(), sqlite3_errmsg(db_));
    }
    sqlite3_reset(list);
    return all;
}

// ---- writes

void SqliteKeyValueStore::runWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
    const int rc = sqlite3_step(statement);
    // These statements return no rows, so SQLITE_DONE is their one success. Removing a key that
    // does not exist also ends this way.
    if (rc != SQLITE_DONE) {
        logError("key-value store '%s': cannot %s '%s': %s", path_.c_str(), what, key.c_str(),
                 sqlite3_errmsg(db_));
        // A failed statement may have ended the transaction already; nothing more of this batch
        // may be written, or it would land outside the transaction.
        if (batchDepth_ > 0) batchFailed_ = true;
    }
    // Done after logging, because sqlite3_errmsg describes the most recent call. It also runs
    // after a failure, so the statement is ready for the next write and holds no pointers to the
    // caller's data.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

template <typename BindValue>
void SqliteKeyValueStore::write(const std::string& key, ValueType type, BindValue bindValue) {
    // Set by a failed begin or a failed write inside a batch and cleared by the outermost commit,
    // so writes outside a batch are not held back.
    if (batchFailed_) return;
    sqlite3_stmt* upsert = statements_->upsert;
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, static_cast<int>(type));
    // Binds parameter 3. The bindings may point straight into the setter's arguments, because
    // runWrite steps the statement and clears them before the setter returns.
    bindValue(upsert);
    runWrite(upsert, "write", key);
}

void SqliteKeyValueStore::setInteger(const std::string& key, std::int64_t value) {
    write(key, ValueType::Integer, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
}

void SqliteKeyValueStore::setBool(const std::string& key, bool value) {
    write(key, ValueType::Bool, [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value ? 1 : 0); });
}

void SqliteKeyValueStore::setFloat(const std::string& key, float value) {
    write(key, ValueType::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqliteKeyValueStore::setDouble(const std::string& key, double value) {
    write(key, ValueType::Double, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void SqliteKeyValueStore::setText(const std::string& key, const std::string& value) {
    write(key, ValueType::Text, [&](sqlite3_stmt* s) {
        // The explicit length stores zeros inside the text too, matching how getText reads it
        // back.
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

void SqliteKeyValueStore::setBinary(const std::string& key, const Bytes& value) {
    write(key, ValueType::Binary, [&](sqlite3_stmt* s) {
        // An empty value stays a zero-length blob; binding no data would store NULL.
        if (value.empty()) {
            sqlite3_bind_zeroblob(s, 3, 0);
        } else {
            sqlite3_bind_blob(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        }
    });
}

void SqliteKeyValueStore::remove(const std::string& key) {
    if (batchFailed_) return;
    sqlite3_stmt* erase = statements_->erase;
    sqlite3_bind_text(erase, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    runWrite(erase, "remove", key);
}

// ---- batches

bool SqliteKeyValueStore::runControl(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    // The code is saved first and the message below is built from it, so the reset cannot change
    // what is reported. Resetting after a failure makes the statement usable for the next batch.
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE) return true;
    logError("key-value store '%s': %s failed: %s", path_.c_str(), what, sqlite3_errstr(rc));
    return false;
}

void SqliteKeyValueStore::beginBatch() {
    // Only the step from depth 0 to 1 starts a transaction; a begin at depth 1 just raises the
    // depth to 2.
    if (batchDepth_++ > 0) return;
    // If the transaction cannot start, the batch counts as failed at once. Otherwise each of its
    // writes would be committed on its own.
    batchFailed_ = !runControl(statements_->begin, "begin");
}

bool SqliteKeyValueStore::commitBatch() {
    if (batchDepth_ == 0) {
        logError("key-value store '%s': commit without a batch", path_.c_str());
        return false;
    }
    // With two begins, the first commit lowers the depth from 2 to 1 and only tells whether the
    // batch is still good; the second reaches 0 and ends the transaction. A true from an inner
    // commit therefore does not mean that anything is kept yet.
    if (--batchDepth_ > 0) return !batchFailed_;
    // A failed batch never reaches COMMIT, so its earlier, successful writes are not kept either.
    bool committed = !batchFailed_ && runControl(statements_->commit, "commit");
    if (!committed) {
        // A COMMIT that failed, for instance as busy, can leave the transaction open, and it must
        // end before the next begin. When SQLite has already ended it, autocommit is on and the
        // rollback is skipped.
        if (!sqlite3_get_autocommit(db_)) runControl(statements_->rollback, "rollback");
        logError("key-value store '%s': a batch was rolled back; none of its writes were kept",
                 path_.c_str());
    }
    // Cleared on both outcomes, so that a failed batch does not block the writes that follow it.
    batchFailed_ = false;
    return committed;
}

// ---- the program's store

namespace {

// Moves path and its WAL files to the first free "<path>.damaged[N]" name; returns that name, or
// empty when the file could not be moved.
std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::string target;
    for (int n = 1;; ++n) {
        // The first try is "<path>.damaged" without a number, the second "<path>.damaged2".
        target = path + ".damaged" + (n == 1 ? std::string() : std::to_string(n));
        if (!fs::exists(pathFromUtf8(target), error)) break;
    }
    // The main file goes first: if it cannot be moved, its log stays beside it and the set remains
    // whole.
    fs::rename(pathFromUtf8(path), pathFromUtf8(target), error);
    if (error) {
        logError("key-value store: cannot move '%s' aside: %s", path.c_str(), error.message().c_str());
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!fs::exists(pathFromUtf8(path + suffix), error)) continue;
        // The suffix goes after the new name, so the moved log still matches the moved database
        // and SQLite can find it there.
        fs::rename(pathFromUtf8(path + suffix), pathFromUtf8(target + suffix), error);
        if (error) {
            // A stale log next to the new store would be replayed into it: drop it instead.
            logError("key-value store: cannot move '%s%s' aside (%s); removing it", path.c_str(),
                     suffix, error.message().c_str());
            fs::remove(pathFromUtf8(path + suffix), error);
        }
    }
    return target;
}

}  // namespace

std::unique_ptr<KeyValueStore> openPersistentStore(const std::string& path) {
    SqliteKeyValueStore::OpenFailure failure = SqliteKeyValueStore::OpenFailure::None;
    std::string message;
    auto store = SqliteKeyValueStore::open(path, &failure, &message);
    if (store) return store;
    // CannotOpen skips this branch, so a file that is locked or not permitted keeps its name.
    if (failure == SqliteKeyValueStore::OpenFailure::NotAStore) {
        logError("key-value store: %s", message.c_str());
        const std::string movedTo = moveAside(path);
        if (!movedTo.empty()) {
            logError("key-value store: kept the unusable file as '%s' and started a new store",
                     movedTo.c_str());
            // Overwrites message, so if this attempt fails too, the log lines below give its
            // reason and not the first one.
            store = SqliteKeyValueStore::open(path, &failure, &message);
            if (store) return store;
        }
    }
    // A store that is there but cannot be written (a read-only folder, a full disk) is played from
    // a copy, so the player sees the save instead of a fresh game, and nothing replaces it.
    std::string readMessage;
    // Also reached when moving aside or the second open failed. If nothing readable is at path,
    // openReadOnly returns null and the function ends without a store.
    if (auto reader = SqliteKeyValueStore::openReadOnly(path, nullptr, &readMessage)) {
        logError("key-value store: %s; the save is played from a copy and nothing of this session is kept",
                 message.c_str());
        // The reader closes at the end of this block, and the session goes on with the copied
        // values alone.
        auto copy = MemoryKeyValueStore::copyOf(*reader);
        copy->refuseCommits();
        return copy;
    }
    logError("key-value store: %s; no persistent store", message.c_str());
    return nullptr;
}

}  // namespace engine

#pragma once
// The persistent key-value store: one SQLite file in WAL mode.
//
// Each key is one row holding its value and the value's type, so a read of the wrong type is
// recognised (and answered with the default) instead of being reinterpreted. Every statement is
// prepared once at open and takes keys and values as bound parameters. A write outside a batch is
// its own transaction; a batch is one transaction, so after a crash the file holds the values from
// before the batch or after it, never a mix. Once any write of a batch fails, the rest of the batch
// is skipped and the whole batch is rolled back at its commit.
//
// Commits do not wait for the disk (synchronous NORMAL): a commit is written to the log and left
// to the system, and only the log's checkpoints (every thousand pages or so) are flushed; they
// run on a thread of their own (WalCheckpointer.h), so no commit waits for one either. So
// whatever becomes of the program, killed included, every committed write stays; a power cut or
// a crash of the system itself may take back the commits since the last checkpoint, whole
// batches at a time, never tearing one. Waiting for the disk at every commit would stall the
// frame that saves by milliseconds to tens of milliseconds.

#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/WalCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    // Why an open failed; NotAStore means the file exists but is not a database of ours.
    enum class OpenFailure { None, CannotOpen, NotAStore };

    // Opens (creating when missing) the store at path; a path naming anything but a regular file
    // (a folder, a FIFO, a device) is refused as CannotOpen without being opened. On failure
    // returns null and fills the optional out-parameters with the reason and a message.
    static std::unique_ptr<SqliteKeyValueStore> open(const std::string& path,
                                                     OpenFailure* failure = nullptr,
                                                     std::string* message = nullptr);
    // Opens an existing store only to read it: nothing is created, converted or written, and
    // every write fails. With an empty log (no game writing, none killed mid-session) the file is
    // read as it stands and nothing is made beside it; otherwise through its log, as a reader.
    static std::unique_ptr<SqliteKeyValueStore> openReadOnly(const std::string& path,
                                                             OpenFailure* failure = nullptr,
                                                             std::string* message = nullptr);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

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

    const std::string& path() const { return path_; }
    // The thread that checkpoints the log; null for a reader, or when SQLite checkpoints itself.
    const WalCheckpointer* checkpointer() const { return checkpointer_.get(); }

private:
    struct Statements;
    enum class Access { ReadWrite, ReadOnly, Immutable };
    static std::unique_ptr<SqliteKeyValueStore> openAs(const std::string& path, Access access,
                                                       OpenFailure* failure, std::string* message);
    SqliteKeyValueStore(std::string path, sqlite3* db, std::unique_ptr<Statements> statements);

    // Runs the lookup for key; on a row, leaves the statement positioned on it and returns its
    // type. The caller resets the statement.
    std::optional<ValueType> findRow(const std::string& key) const;
    // Binds key and type, lets bindValue bind the value, and runs the write; logs failures.
    template <typename BindValue>
    void write(const std::string& key, ValueType type, BindValue bindValue);
    void runWrite(sqlite3_stmt* statement, const char* what, const std::string& key);
    bool runControl(sqlite3_stmt* statement, const char* what);
    // Answers a typed read: true with the row positioned when key holds type; false (after a
    // warning when it holds another type) otherwise.
    bool seekTyped(const std::string& key, ValueType type) const;
    void resetLookup() const;

    std::string path_;
    sqlite3* db_;
    std::unique_ptr<Statements> statements_;
    int batchDepth_ = 0;
    bool batchFailed_ = false;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

// Opens the program's store at path. A file that is not a usable store is moved aside (renamed
// to path + ".damaged", or ".damaged2" and so on when that name is taken; never deleted) together
// with its WAL files, and a new store is started in its place. A store that can be read but not
// written is copied into memory, where the session plays while every commit fails (nothing it
// does can replace the save). Returns null, after logging why, only when no store can be read at
// path at all.
std::unique_ptr<KeyValueStore> openPersistentStore(const std::string& path);

}  // namespace engine

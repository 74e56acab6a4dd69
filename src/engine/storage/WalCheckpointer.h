#pragma once
// Checkpoints of a store's write-ahead log, run on a thread of their own. SQLite by itself copies
// the log into the database inside the commit that takes the log past its limit, so the frame
// whose save lands there waits 13 to 33 ms for the copy and its flush to the disk. Here the
// store's own connection never checkpoints: after a commit that leaves the log long, a second
// connection on this thread copies it while the game goes on (in WAL mode a checkpoint and a
// writer do not wait for each other). The last close of the store checkpoints what remains.
// Where no thread can run (the browser build), SQLite's own checkpoints stay.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    // The log's length, in pages, from which a checkpoint is asked for (SQLite's own limit).
    static constexpr int kCheckpointPages = 1000;

    // Takes over the checkpoints of `db`, the store's connection to `path`. Null when the
    // thread's connection cannot open: `db` then keeps checkpointing by itself.
    static std::unique_ptr<WalCheckpointer> start(const std::string& path, sqlite3* db);
    // Stops the thread (after a checkpoint it is running) and gives `db` its own checkpoints back.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Checkpoints that ran to the end so far.
    int completedCheckpoints() const;
    // Waits until no checkpoint is asked for or running (for tests and for closing).
    void waitUntilIdle() const;

private:
    WalCheckpointer(sqlite3* owner, sqlite3* own);
    static int onCommit(void* self, sqlite3* db, const char* schema, int logPages);
    void run();

    sqlite3* owner_;  // the store's connection (not ours)
    sqlite3* own_;    // this thread's connection
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool requested_ = false;
    bool running_ = false;
    bool stopping_ = false;
    int completed_ = 0;
    std::thread thread_;
};

}  // namespace engine

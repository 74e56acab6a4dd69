/*
 * Moves a store's checkpoints off the thread that commits. start opens a second connection, hooks
 * onCommit to the store's connection and launches run; onCommit only sets a flag and wakes the
 * thread, which does the copying. The flags and the count are guarded by mutex_, and changed_
 * signals both new requests and finished work. The store's connection must outlive this object,
 * whose destructor still calls into it.
 */
#include "engine/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include "engine/base/Log.h"

namespace engine {

#ifdef __EMSCRIPTEN__

std::unique_ptr<WalCheckpointer> WalCheckpointer::start(const std::string&, sqlite3*) { return nullptr; }

#else

std::unique_ptr<WalCheckpointer> WalCheckpointer::start(const std::string& path, sqlite3* db) {
    sqlite3* own = nullptr;
    if (sqlite3_open_v2(path.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        logWarning("key-value store '%s': no checkpoint thread (%s); commits checkpoint themselves", path.c_str(),
                   sqlite3_errmsg(own));
        // A failed open can still leave a handle to free.
        sqlite3_close(own);
        return nullptr;
    }
    sqlite3_busy_timeout(own, 1000);
    std::unique_ptr<WalCheckpointer> checkpointer(new WalCheckpointer(db, own));
    // The hook takes the place of SQLite's automatic checkpoint on the store's connection.
    sqlite3_wal_hook(db, &WalCheckpointer::onCommit, checkpointer.get());
    checkpointer->thread_ = std::thread([raw = checkpointer.get()] { raw->run(); });
    return checkpointer;
}

#endif

WalCheckpointer::WalCheckpointer(sqlite3* owner, sqlite3* own) : owner_(owner), own_(own) {}

WalCheckpointer::~WalCheckpointer() {
    // Done first, so that later commits no longer call onCommit with a pointer to this object.
    sqlite3_wal_autocheckpoint(owner_, kCheckpointPages);  // also takes our hook off
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    // The thread uses own_, so it has to end before that connection closes.
    if (thread_.joinable()) thread_.join();
    sqlite3_close(own_);
}

int WalCheckpointer::onCommit(void* self, sqlite3*, const char*, int logPages) {
    // Runs within the commit on the writer's thread, so it must stay short: 999 pages ask for
    // nothing, 1000 wake the thread.
    if (logPages < kCheckpointPages) return SQLITE_OK;
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    {
        const std::lock_guard<std::mutex> lock(checkpointer->mutex_);
        checkpointer->requested_ = true;
    }
    checkpointer->changed_.notify_all();
    return SQLITE_OK;
}

void WalCheckpointer::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        // Cleared before the copy, so a commit that asks during it gets another round, while
        // requests made earlier merge into this one.
        requested_ = false;
        running_ = true;
        // Unlocked during the copy, or onCommit would block the writer on the mutex until it
        // ended.
        lock.unlock();
        int logPages = 0, copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(own_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
            logWarning("key-value store: a checkpoint failed (%s); the log stays until the next one", sqlite3_errstr(rc));
        }
        lock.lock();
        running_ = false;
        if (rc == SQLITE_OK) ++completed_;
        changed_.notify_all();
    }
}

int WalCheckpointer::completedCheckpoints() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return completed_;
}

void WalCheckpointer::waitUntilIdle() const {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || (!requested_ && !running_); });
}

}  // namespace engine

#pragma once
// One game per store: a lock on a file beside the store ("<store>.lock"), held by a game for its
// whole session and by a restore while it copies, so a second window or a stale session cannot
// overwrite the first one's progress with its older state. It is the system's advisory lock on
// that file (flock on POSIX systems, LockFileEx on Windows): the system lets go of it when the
// process ends in any way, so a killed game leaves no stale lock behind. The store itself is
// opened as before, so a backup can still read it while a game plays.

#include <memory>
#include <string>

namespace engine {

class StoreLock {
public:
    enum class Outcome {
        Held,           // this process holds the lock now
        HeldElsewhere,  // another session holds it
        Unavailable,    // the lock file cannot be made or locked (a read-only folder)
    };

    // Takes the lock of the store at storePath without waiting. Null unless the outcome is Held;
    // `message` says why.
    static std::unique_ptr<StoreLock> acquire(const std::string& storePath, Outcome& outcome, std::string& message);
    // The lock file of a store.
    static std::string lockPathFor(const std::string& storePath);

    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    struct Handle;
    explicit StoreLock(std::unique_ptr<Handle> handle);
    // Sets the outcome and the message of a lock not taken (`failure` says why, when the cause
    // is not another game); always null.
    static std::unique_ptr<StoreLock> refused(bool heldElsewhere, const std::string& storePath,
                                              const std::string& failure, Outcome& outcome, std::string& message);
    std::unique_ptr<Handle> handle_;
};

}  // namespace engine

// The store lock on POSIX systems: flock on the lock file. Unlike fcntl's record locks, a flock
// belongs to the open file, so a second open in the same process is refused as well.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/StoreLock.h"

namespace engine {

struct StoreLock::Handle {
    int descriptor = -1;
    ~Handle() {
        if (descriptor >= 0) close(descriptor);  // closing lets go of the lock
    }
};

StoreLock::StoreLock(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

StoreLock::~StoreLock() = default;

std::unique_ptr<StoreLock> StoreLock::acquire(const std::string& storePath, Outcome& outcome, std::string& message) {
    const std::string path = lockPathFor(storePath);
    auto handle = std::make_unique<Handle>();
    handle->descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Another user's lock file, or one in a folder since made read-only, still locks when read.
    if (handle->descriptor < 0 && errno == EACCES) handle->descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle->descriptor < 0) {
        return refused(false, storePath,
                       formatString("cannot open the lock file %s: %s", path.c_str(), std::strerror(errno)), outcome,
                       message);
    }
    if (flock(handle->descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        return refused(error == EWOULDBLOCK, storePath,
                       formatString("cannot lock %s: %s", path.c_str(), std::strerror(error)), outcome, message);
    }
    outcome = Outcome::Held;
    message.clear();
    return std::unique_ptr<StoreLock>(new StoreLock(std::move(handle)));
}

}  // namespace engine

#endif

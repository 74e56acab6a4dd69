// The store lock on Windows: LockFileEx on the lock file, exclusive and without waiting.
#ifdef _WIN32

#include <windows.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"
#include "engine/storage/StoreLock.h"

namespace engine {

struct StoreLock::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);  // closing lets go of the lock
    }
};

StoreLock::StoreLock(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

// Defaulted here rather than in the header, because destroying handle_ needs the complete Handle.
StoreLock::~StoreLock() = default;

std::unique_ptr<StoreLock> StoreLock::acquire(const std::string& storePath, Outcome& outcome, std::string& message) {
    const std::string path = lockPathFor(storePath);
    auto handle = std::make_unique<Handle>();
    // OPEN_ALWAYS accepts a lock file left from an earlier session as well as a missing one. The
    // sharing flags let a second session open the file too, so a held lock shows up at LockFileEx
    // and not as a failed open.
    handle->file = CreateFileW(pathFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle->file == INVALID_HANDLE_VALUE) {
        return refused(false, storePath,
                       formatString("cannot open the lock file %s (error %lu)", path.c_str(), GetLastError()), outcome,
                       message);
    }
    OVERLAPPED whole{};
    // The zeroed OVERLAPPED starts the range at offset 0 and the two MAXDWORD halves give its
    // length, which may reach past the end of an empty file.
    if (!LockFileEx(handle->file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole)) {
        // Read at once, before another call can overwrite it.
        const DWORD error = GetLastError();
        return refused(error == ERROR_LOCK_VIOLATION, storePath,
                       formatString("cannot lock %s (error %lu)", path.c_str(), error), outcome, message);
    }
    outcome = Outcome::Held;
    message.clear();
    return std::unique_ptr<StoreLock>(new StoreLock(std::move(handle)));
}

}  // namespace engine

#endif

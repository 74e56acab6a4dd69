/*
 * Holds the parts of the store lock that are the same on each system: the lock file's name, and
 * the null result, outcome and message that acquire gives when it cannot take the lock.
 */
#include "engine/storage/StoreLock.h"

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<StoreLock> StoreLock::refused(bool heldElsewhere, const std::string& storePath,
                                             const std::string& failure, Outcome& outcome, std::string& message) {
    outcome = heldElsewhere ? Outcome::HeldElsewhere : Outcome::Unavailable;
    message = heldElsewhere ? formatString("the store %s is in use by another game", storePath.c_str()) : failure;
    return nullptr;
}

std::string StoreLock::lockPathFor(const std::string& storePath) { return storePath + ".lock"; }

}  // namespace engine

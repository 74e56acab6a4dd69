#include "engine/storage/StoreLock.h"

namespace engine {

std::string StoreLock::lockPathFor(const std::string& storePath) { return storePath + ".lock"; }

}  // namespace engine

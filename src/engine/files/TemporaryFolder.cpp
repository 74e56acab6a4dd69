#include "engine/files/TemporaryFolder.h"

#include <stdlib.h>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path temporaryFolderBase() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
    if (error || base.string().find(' ') != std::string::npos) base = "/tmp";
    return base;
}

std::string makeTemporaryFolder(const std::string& prefix) {
    const fs::path base = temporaryFolderBase();
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) {
        logError("cannot make a temporary folder under %s", base.c_str());
        return {};
    }
    return pattern;
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) : path_(makeTemporaryFolder(prefix)) {}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace engine

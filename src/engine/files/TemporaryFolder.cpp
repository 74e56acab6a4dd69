#include "engine/files/TemporaryFolder.h"

#include <stdlib.h>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

#ifdef _WIN32
#include <process.h>

#include <atomic>
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// Windows has no mkdtemp; its temporary folder is the user's own, so a name of the process and a
// count, taken by the first create_directory that makes it, is as good.
bool makeFreshFolder(const fs::path& base, const std::string& prefix, std::string& made) {
    static std::atomic<unsigned> count{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder =
            base / pathFromUtf8(prefix + "-" + std::to_string(_getpid()) + "-" + std::to_string(count++));
        std::error_code error;
        if (fs::create_directory(folder, error)) {
            made = utf8FromPath(folder);
            return true;
        }
        if (error) return false;
    }
    return false;
}
#else
bool makeFreshFolder(const fs::path& base, const std::string& prefix, std::string& made) {
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return false;
    made = pattern;
    return true;
}
#endif

}  // namespace

fs::path temporaryFolderBase() {
    std::error_code error;
    fs::path base = fs::temp_directory_path(error);
#ifdef _WIN32
    if (error) base = fs::current_path(error);  // Windows has no /tmp, and its paths hold spaces
#else
    if (error || base.string().find(' ') != std::string::npos) base = "/tmp";
#endif
    return base;
}

std::string makeTemporaryFolder(const std::string& prefix) {
    const fs::path base = temporaryFolderBase();
    std::string made;
    if (!makeFreshFolder(base, prefix, made)) {
        logError("cannot make a temporary folder under %s", utf8FromPath(base).c_str());
        return {};
    }
    return made;
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) : path_(pathFromUtf8(makeTemporaryFolder(prefix))) {}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::file(const std::string& name) const { return utf8FromPath(path_ / pathFromUtf8(name)); }

}  // namespace engine

#pragma once
// Fresh folders under the system's temporary folder, for scratch files of tests, benchmarks,
// scripted sessions and tools.

#include <filesystem>
#include <string>

namespace engine {

// The temporary folder: $TMPDIR, or /tmp when that is unusable or holds a space, so that
// scripts can name the path unquoted (on Windows: %TEMP%, spaces and all).
std::filesystem::path temporaryFolderBase();

// Makes a new, empty folder named PREFIX- and a unique ending under the temporary folder. Returns its path
// (UTF-8), or an empty string (logged) when no folder can be made.
std::string makeTemporaryFolder(const std::string& prefix);

// A temporary folder that is removed with everything in it when the object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "hb");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }
    // A file in the folder, as UTF-8.
    std::string file(const std::string& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace engine

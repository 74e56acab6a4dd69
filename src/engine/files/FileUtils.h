#pragma once
// Content files and the writable folder.
//
// Content paths are relative ("setting/cat.xml") and are looked up in each search path in
// order. A relative search path ("data") is taken under the resource root; an absolute one is
// used as it is. Absolute content paths and paths whose ".." steps leave the search path are
// rejected with a logged error, so a table or layout can never read outside the content.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/files/Plist.h"

namespace engine {

class FileUtils {
public:
    FileUtils() = default;

    // The folder relative search paths hang off (default: the working directory).
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return resourceRoot_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The full path of the first existing match, or "" (unsafe paths give "" and a logged error).
    std::string fullPathForFilename(const std::string& path) const;
    // fullPathForFilename, remembering what it found, for paths asked for again and again (a
    // sound): a path found once is not looked for on disk again. The reference stays valid
    // until the search paths or the resource root change.
    const std::string& rememberedFullPath(const std::string& path) const;
    // Whether fullPathForFilename finds the file (an unsafe path is logged the same way).
    bool isFileExist(const std::string& path) const;
    // The content paths of the files under `folder` (recursively) whose names end in
    // `extension`, across the search paths (a path found in several counts once), sorted.
    std::vector<std::string> listFiles(const std::string& folder, const std::string& extension) const;
    // "" (and a logged error) when the file cannot be read.
    std::string getStringFromFile(const std::string& path) const;
    // nullopt (and a logged error) when the file cannot be read.
    std::optional<std::vector<std::uint8_t>> getDataFromFile(const std::string& path) const;

    // A folder the application may write to, ending with '/'.
    void setWritablePath(const std::string& folder);
    const std::string& getWritablePath() const { return writablePath_; }

    // A property-list file read as a whole; nullopt (logged) when missing or malformed.
    std::optional<PlistValue> getPlistFromFile(const std::string& path) const;
    // A property-list dictionary of texts (the strings files): each string entry of the root
    // dictionary. Empty (logged) when the file is missing or malformed.
    std::map<std::string, std::string> getValueMapFromFile(const std::string& path) const;

    // True for relative paths whose ".." steps never rise above their start.
    static bool isSafeRelativePath(const std::string& path);

private:
    // The folders content paths are looked up in, in order.
    std::vector<std::string> searchFolders() const;

    std::string resourceRoot_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    mutable std::unordered_map<std::string, std::string> remembered_;
};

}  // namespace engine

/*
 * Turns content paths into files on disk and reads them whole. A path is first checked by
 * isSafeRelativePath() and then tried in each folder from searchFolders(), where the first hit
 * wins. The readers all go through getDataFromFile(), while rememberedFullPath() adds a cache in
 * front of the lookup. Changes to the resource root or the search paths clear that cache, since
 * they can change which file a path means.
 */
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/NativePaths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Folders are stored with a trailing slash so that they can be joined to a path by plain
// concatenation.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

void FileUtils::setResourceRoot(const std::string& folder) {
    resourceRoot_ = withSlash(folder);
    remembered_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    remembered_.clear();
    for (const auto& path : paths) addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withSlash(path);
    remembered_.clear();
    searchPaths_.push_back(std::move(entry));
    // The new entry is already at the end, and the rotation brings it to the front: A, B, C
    // becomes C, A, B.
    if (front) std::rotate(searchPaths_.begin(), searchPaths_.end() - 1, searchPaths_.end());
}

void FileUtils::setWritablePath(const std::string& folder) { writablePath_ = withSlash(folder); }

bool FileUtils::isSafeRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.size() > 1 && path[1] == ':') return false;  // a drive letter
    int depth = 0;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // The depth may never drop below the starting folder, even for a moment: "a/../b"
            // counts 1, 0, 1 and passes, "a/../../b" counts 1, 0, -1 and is refused.
            if (--depth < 0) return false;
        } else {
            ++depth;
        }
    }
    return true;
}

std::vector<std::string> FileUtils::searchFolders() const {
    if (searchPaths_.empty()) return {resourceRoot_};
    std::vector<std::string> folders;
    for (const auto& searchPath : searchPaths_) {
        // With a root of "res/", the entry "hd/" gives "res/hd/", while an absolute entry is used
        // as it stands. Once entries exist, the root is no longer added on its own.
        folders.push_back(pathFromUtf8(searchPath).is_absolute() ? searchPath : resourceRoot_ + searchPath);
    }
    return folders;
}

std::string FileUtils::fullPathForFilename(const std::string& path) const {
    if (!isSafeRelativePath(path)) {
        logError("FileUtils: rejected content path \"%s\"", path.c_str());
        return "";
    }
    auto tryFolder = [&](const std::string& folder) -> std::string {
        std::string candidate = folder + path;
        std::error_code error;
        // The error_code overload keeps a missing or unreadable folder from throwing; it just
        // counts as not found.
        return fs::is_regular_file(pathFromUtf8(candidate), error) ? candidate : std::string();
    };
    for (const std::string& folder : searchFolders()) {
        std::string found = tryFolder(folder);
        if (!found.empty()) return found;
    }
    // A missing file is not logged here, so callers can use this as a quiet test.
    return "";
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder, const std::string& extension) const {
    if (!isSafeRelativePath(folder)) {
        logError("FileUtils: rejected content folder \"%s\"", folder.c_str());
        return {};
    }
    std::vector<std::string> found;
    for (const std::string& root : searchFolders()) {
        std::error_code error;
        const std::string start = withSlash(root + folder);
        if (!fs::is_directory(start, error)) continue;
        // Entries are spelt from `start`, so the content path is what follows the root.
        for (auto it = fs::recursive_directory_iterator(start, error); !error && it != fs::recursive_directory_iterator();
             it.increment(error)) {
            const std::string name = it->path().generic_string();
            // With root "res/" and folder "img", the entry "res/img/a.png" is reported as
            // "img/a.png".
            if (name.ends_with(extension) && it->is_regular_file(error)) found.push_back(name.substr(root.size()));
        }
    }
    // The same content path can turn up under several roots. Sorting puts equal paths side by
    // side, which std::unique needs.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// Returns a reference into the cache, valid only until a path setting changes. A hit is not
// checked against the disk again.
const std::string& FileUtils::rememberedFullPath(const std::string& path) const {
    static const std::string kNotFound;
    if (auto known = remembered_.find(path); known != remembered_.end()) return known->second;
    std::string full = fullPathForFilename(path);
    // Misses are not stored, so a file that appears later is still found.
    if (full.empty()) return kNotFound;
    return remembered_.emplace(path, std::move(full)).first->second;
}

bool FileUtils::isFileExist(const std::string& path) const { return !fullPathForFilename(path).empty(); }

// An empty file gives an empty vector, and only a failure gives nullopt.
std::optional<std::vector<std::uint8_t>> FileUtils::getDataFromFile(const std::string& path) const {
    std::string full = fullPathForFilename(path);
    if (full.empty()) {
        logError("FileUtils: cannot find \"%s\"", path.c_str());
        return std::nullopt;
    }
    std::ifstream in(pathFromUtf8(full), std::ios::binary);
    if (!in) {
        logError("FileUtils: cannot read \"%s\"", full.c_str());
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
    auto data = getDataFromFile(path);
    // Failure and an empty file look the same to the caller here; getDataFromFile() tells them
    // apart.
    if (!data) return "";
    return std::string(data->begin(), data->end());
}

std::optional<PlistValue> FileUtils::getPlistFromFile(const std::string& path) const {
    auto data = getDataFromFile(path);
    if (!data) return std::nullopt;
    return parsePlist(std::string(data->begin(), data->end()), path);
}

std::map<std::string, std::string> FileUtils::getValueMapFromFile(const std::string& path) const {
    auto data = getDataFromFile(path);
    if (!data) return {};
    return parseValueMap(std::string(data->begin(), data->end()), path);
}

}  // namespace engine

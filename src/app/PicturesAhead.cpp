#include "app/PicturesAhead.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

namespace app {

namespace {

// What the room shows when it first appears: wallpaper and window, the shelf's goods, effects
// and the dream, its boards and buttons, hairballs, then the cats (every cat's parts: the
// largest folder, and which cats show depends on the game).
constexpr std::array<std::string_view, 9> kRoomFolders = {
    "image_ext/bg/", "image_ext/goods/", "image_ext/effect/", "image_ext/ui/dream/", "image_ext/dream/",
    "image/ui/main/", "image_ext/kedama/", "image/ui/common/", "image_ext/cat/",
};
constexpr std::array<std::string_view, 3> kPictureFolders = {"image", "image_ext", "Zevres"};

// "en", "ja", "zh-Hans", "pt-BR": two or three small letters, then optionally a dash and more.
bool looksLikeLanguageTag(std::string_view name) {
    const std::size_t dash = name.find('-');
    const std::string_view primary = name.substr(0, dash);
    if (primary.size() < 2 || primary.size() > 3) return false;
    if (!std::all_of(primary.begin(), primary.end(), [](unsigned char c) { return std::islower(c); })) return false;
    return dash == std::string_view::npos || dash + 1 < name.size();
}

// The folders (each ending in '/') that hold a folder of the player's language.
std::set<std::string, std::less<>> languageParents(const std::vector<std::string>& paths, std::string_view language) {
    std::set<std::string, std::less<>> parents;
    const std::string marker = "/" + std::string(language) + "/";
    for (const std::string& path : paths) {
        for (std::size_t at = path.find(marker); at != std::string::npos; at = path.find(marker, at + 1)) {
            parents.insert(path.substr(0, at + 1));
        }
    }
    return parents;
}

// Whether a folder of the path is another language's: named like a language, beside the
// player's language's folder.
bool isOtherLanguages(std::string_view path, std::string_view language,
                      const std::set<std::string, std::less<>>& parents) {
    for (std::size_t start = 0, slash; (slash = path.find('/', start)) != std::string_view::npos; start = slash + 1) {
        const std::string_view folder = path.substr(start, slash - start);
        if (folder != language && looksLikeLanguageTag(folder) && parents.contains(path.substr(0, start))) return true;
    }
    return false;
}

std::size_t roomRank(std::string_view path) {
    for (std::size_t i = 0; i < kRoomFolders.size(); ++i) {
        if (path.starts_with(kRoomFolders[i])) return i;
    }
    return kRoomFolders.size();
}

}  // namespace

std::vector<std::string> picturesToReadAhead(const engine::FileUtils& files, const std::string& language) {
    std::vector<std::string> found;
    for (std::string_view folder : kPictureFolders) {
        for (std::string& path : files.listFiles(std::string(folder), ".png")) found.push_back(std::move(path));
    }
    const auto parents = languageParents(found, language);
    std::vector<std::string> pictures;
    for (std::string& path : found) {
        if (!isOtherLanguages(path, language, parents)) pictures.push_back(std::move(path));
    }
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const std::string& a, const std::string& b) { return roomRank(a) < roomRank(b); });
    return pictures;
}

void readPicturesAhead(const std::string& language) {
    engine::Director* director = engine::Director::getInstance();
    if (!director) return;
    std::vector<std::string> resolved;
    for (const std::string& path : picturesToReadAhead(director->getFileUtils(), language)) {
        resolved.push_back(director->getFileUtils().fullPathForFilename(path));
    }
    director->getRenderBackend().prefetchTextures(resolved);
}

}  // namespace app

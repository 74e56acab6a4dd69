/*
 * Opens addresses through SDL, or only logs them when headless, and holds the application's
 * folder.
 */
#include "engine/sdl/SdlPlatformBackend.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

SdlPlatformBackend::SdlPlatformBackend(std::string writableFolder, bool headless)
    : writableFolder_(std::move(writableFolder)), headless_(headless) {
    // Ends the folder in a slash so a file name can follow directly; an empty one stays empty, as
    // "/" would mean the root.
    if (!writableFolder_.empty() && writableFolder_.back() != '/') writableFolder_ += '/';
}

bool SdlPlatformBackend::openURL(const std::string& url) {
    if (headless_) {
        logInfo("open URL (headless, not opened): %s", url.c_str());
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        logError("cannot open URL %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    logInfo("opened URL %s", url.c_str());
    return true;
}

}  // namespace engine

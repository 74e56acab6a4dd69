#include "engine/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/sdl/QuitSignals.h"

namespace engine {

namespace {

bool startVideo(bool headless) {
    if (!headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        logError("SDL video could not start: %s", SDL_GetError());
        return false;
    }
    for (const char* driver : {"offscreen", "dummy"}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        logDebug("SDL video driver %s unavailable: %s", driver, SDL_GetError());
    }
    // Headless drawing goes to a software surface and needs no video driver.
    logInfo("headless run without an SDL video driver");
    return false;
}

}  // namespace

bool displayAvailable() {
#if defined(__EMSCRIPTEN__)
    return true;  // a page always has its canvas
#elif defined(_WIN32)
    return true;  // and a Windows session its desktop
#else
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
#endif
}

std::unique_ptr<SdlRuntime> SdlRuntime::start(bool headless, const char* windowClass) {
    if (headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
#ifndef _WIN32
    // SDL 2.26 reads the class from the environment when its video starts.
    if (windowClass && *windowClass) {
        setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass, 0);
    }
#else
    static_cast<void>(windowClass);
#endif
    // Fingers are reported as fingers only; the mouse is a touch of its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        logError("SDL could not start: %s", SDL_GetError());
        return nullptr;
    }
    const bool hasVideo = startVideo(headless);
    if (!headless && !hasVideo) {
        SDL_Quit();
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        logError("SDL_image could not start PNG support: %s", IMG_GetError());
    }
    if (TTF_Init() != 0) {
        logError("SDL_ttf could not start: %s", TTF_GetError());
        IMG_Quit();
        SDL_Quit();
        return nullptr;
    }
    installQuitSignals();
    return std::unique_ptr<SdlRuntime>(new SdlRuntime());
}

SdlRuntime::~SdlRuntime() {
    restoreQuitSignals();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

}  // namespace engine

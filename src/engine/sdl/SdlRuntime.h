#pragma once
// Start and end of the SDL libraries for one process.
//
// A SdlRuntime initialises SDL (events, timer and, when a display is wanted or offered, video),
// SDL_image for PNG and SDL_ttf; its destructor shuts them down again. Create exactly one, before
// any Sdl*Backend, and destroy it after them. Headless runs ask for SDL's offscreen video driver
// (then the dummy one) and the dummy audio driver, so nothing needs a display or a sound card.
// While it lives, SIGHUP and SIGQUIT ask for a quit, as SIGINT and SIGTERM do through SDL; on
// Windows the console's events do (QuitSignals.h).

#include <memory>

namespace engine {

class SdlRuntime {
public:
    // Returns null (and logs) when SDL cannot start at all. A window class names the program's
    // windows to the desktop (X11 WM_CLASS, Wayland app id): the desktop entry's id, so docks tie
    // the window to its launcher; a class the environment sets (SDL_VIDEO_X11_WMCLASS) wins.
    static std::unique_ptr<SdlRuntime> start(bool headless, const char* windowClass = nullptr);
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

private:
    SdlRuntime() = default;
};

// True when the environment offers a display (X11 or Wayland; always in a web page and on Windows).
bool displayAvailable();

// True once SIGHUP or SIGQUIT (a console event on Windows) has arrived; the input backend
// reports it as a quit.
bool quitSignalReceived();

}  // namespace engine

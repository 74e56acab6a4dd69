#pragma once
// The desktop input source: SDL's event queue, cleaned (see DesktopInput.h), plus the quit
// that the application asked for through the platform backend. A change of the window's size
// is applied to the renderer first and reported with the new frame size; the fullscreen keys
// go to the renderer's window.

#include <vector>

#include "engine/backend/Backend.h"
#include "engine/sdl/DesktopInput.h"

namespace engine {

class SdlPlatformBackend;
class SdlRenderBackend;

class SdlInputBackend final : public InputBackend {
public:
    SdlInputBackend(SdlRenderBackend& render, SdlPlatformBackend& platform);
    void pollInput(std::vector<InputEvent>& out) override;

private:
    SdlRenderBackend& render_;
    SdlPlatformBackend& platform_;
    SdlInputTranslator translator_;
    std::vector<InputEvent> batch_;
    bool quitReported_ = false;
};

}  // namespace engine

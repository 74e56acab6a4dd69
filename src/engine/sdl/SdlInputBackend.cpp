/*
 * Turns SDL's event queue into engine input in two passes: the first drains and translates the
 * queue, the second brings renderer and translator up to date on resizes before passing events on.
 * Quit requests from the platform backend or a signal are added last.
 */
#include "engine/sdl/SdlInputBackend.h"

#include <SDL.h>

#include "engine/sdl/SdlPlatformBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"

namespace engine {

SdlInputBackend::SdlInputBackend(SdlRenderBackend& render, SdlPlatformBackend& platform)
    : render_(render), platform_(platform) {
    translator_.setWindow(render_.windowId(), render_.pointsToPixelsX(), render_.pointsToPixelsY());
    translator_.setFrameSize(render_.frameWidth(), render_.frameHeight());
}

void SdlInputBackend::pollInput(std::vector<InputEvent>& out) {
    batch_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (isFullscreenToggle(event)) {
            render_.toggleFullscreen();  // its size change comes as a resize
        } else {
            translator_.translate(event, batch_);
        }
    }
    for (InputEvent& input : batch_) {
        if (input.kind == InputKind::FrameResized) {
            // Several resizes in one batch shrink to one, since the renderer reports a change only
            // the first time.
            if (!render_.updateFrameSize()) continue;
            translator_.setWindow(render_.windowId(), render_.pointsToPixelsX(), render_.pointsToPixelsY());
            translator_.setFrameSize(render_.frameWidth(), render_.frameHeight());
            input.x = float(render_.frameWidth());
            input.y = float(render_.frameHeight());
        }
        out.push_back(input);
    }
    // Both sources stay set once raised, so the flag keeps Quit from being added at each poll.
    if ((platform_.quitRequested() || quitSignalReceived()) && !quitReported_) {
        quitReported_ = true;
        out.push_back({InputKind::Quit});
    }
}

}  // namespace engine

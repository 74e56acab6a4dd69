#pragma once
// A test driver whose frames are drawn by the desktop renderer offscreen (SDL's software
// renderer into a 720 x 1280 surface): pictures decoded from the build's PNG files and text
// measured and rendered with the real font, as the player's game does. Input, clock and sound
// are the headless driver's.
//
//   bench::SdlDriver sdl;                  // a fresh renderer: nothing decoded, no text made
//   sdl.readContentAhead();                // what the game reads ahead at start, done
//   sdl.driver.runScene(...);

#include <memory>

#include "engine/headless/Driver.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace bench {

struct SdlDriver {
    SdlDriver();
    ~SdlDriver();
    // Has the renderer read every picture the game reads ahead at start and turned them into
    // textures, as the frames after the logo do.
    void readContentAhead();

    std::unique_ptr<engine::SdlRenderBackend> render;
    std::unique_ptr<engine::headless::Driver> driverStorage;
    engine::headless::Driver& driver;
};

}  // namespace bench

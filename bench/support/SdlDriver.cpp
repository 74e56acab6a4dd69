/*
 * Builds a headless driver on an offscreen SDL renderer, and aborts when SDL or the renderer
 * cannot start, so no benchmark measures a half-made setup. The renderer is made first because the
 * driver keeps working through a pointer to it. readContentAhead uploads pictures by hand, without
 * running frames.
 */
#include "support/SdlDriver.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/PicturesAhead.h"
#include "app/config/Common.h"
#include "engine/sdl/SdlRuntime.h"

namespace bench {

namespace {

engine::SdlRuntime& runtime() {
    static std::unique_ptr<engine::SdlRuntime> instance = engine::SdlRuntime::start(true);
    if (!instance) std::abort();
    return *instance;
}

std::unique_ptr<engine::SdlRenderBackend> offscreenRenderer() {
    // Called for its effect alone: the first call starts SDL, which must run before a renderer is
    // created.
    runtime();
    engine::SdlVideoOptions video;
    video.headless = true;
    video.width = 720;
    video.height = 1280;
    auto render = engine::SdlRenderBackend::create(video);
    if (!render) std::abort();
    return render;
}

std::unique_ptr<engine::headless::Driver> driverOn(engine::SdlRenderBackend& render) {
    engine::headless::DriverOptions options;
    options.render = &render;
    return std::make_unique<engine::headless::Driver>(options);
}

}  // namespace

// Relies on the members' declaration order: render, then driverStorage, then the reference into
// it.
SdlDriver::SdlDriver() : render(offscreenRenderer()), driverStorage(driverOn(*render)), driver(*driverStorage) {}

SdlDriver::~SdlDriver() {
    driverStorage.reset();  // the director goes before the renderer it draws with
}

void SdlDriver::readContentAhead() {
    const auto pictures = app::picturesToReadAhead(driver.director().getFileUtils(), Common::getLanguageStr());
    app::readPicturesAhead(Common::getLanguageStr());
    // Frames upload a bounded share each; enough of them for every picture.
    const std::size_t before = render->textureCount();
    // Ends when the texture count has grown by the number of pictures, or after 10000 passes (at
    // least 10 s of sleep), so a picture that never becomes a texture cannot hang the benchmark.
    for (int frame = 0; frame < 10000 && render->textureCount() < before + pictures.size(); ++frame) {
        render->uploadPrefetched();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the worker's time to read
    }
}

}  // namespace bench

// The SDL input source: events from SDL's queue and the application's own quit. (A window
// whose size changes is tested with the program, in HairballProgram_test.cpp.)

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/sdl/SdlInputBackend.h"
#include "engine/sdl/SdlPlatformBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"

namespace {

using engine::InputEvent;
using K = engine::InputKind;

TEST(SdlInputBackendTest, ReadsQueuedEventsAndReportsARequestedQuitOnce) {
    auto runtime = engine::SdlRuntime::start(true);
    ASSERT_TRUE(runtime);
    engine::SdlVideoOptions video;
    video.headless = true;
    video.width = 100;
    video.height = 200;
    auto render = engine::SdlRenderBackend::create(video);
    ASSERT_TRUE(render);
    engine::SdlPlatformBackend platform("/tmp", true);
    engine::SdlInputBackend input(*render, platform);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    ASSERT_EQ(SDL_PushEvent(&finger), 1);
    std::vector<InputEvent> out;
    input.pollInput(out);
    ASSERT_EQ(out.size(), 1u);
    // A touch screen's first finger is touch 0, the one the game's room answers.
    EXPECT_EQ(out[0], (InputEvent{K::TouchBegan, 0, 50, 50}));

    // A headless frame never changes size: a resize event is dropped.
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&resized);
    out.clear();
    input.pollInput(out);
    EXPECT_TRUE(out.empty());

    platform.requestQuit();
    out.clear();
    input.pollInput(out);
    input.pollInput(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, K::Quit);
}

}  // namespace

// Rendering the room's worst case: a full-screen background, 256 turned and scaled sprites and
// 60 texts, headless through SDL's software renderer at 720 x 1280.
//
//   BM_EngineFrame: the scene graph drawn by the director through our SDL backend (the sprites
//                   turn a little every frame, so transforms are recomputed each time).
//   BM_BareSdlFrame: a plain SDL program drawing the same textured quads with SDL_RenderGeometry
//                   and the same 60 text textures.
// The goal is BM_EngineFrame at most 1.2 times BM_BareSdlFrame.
//
// The same for the game scene itself on the build's content (the busy room of BusyRoom.h):
//   BM_GameSceneSdlDraw:  the director paused, so a frame is the traversal and the drawing.
//   BM_GameSceneSdlFrame: the whole frame, update included.
//   BM_GameSceneBareSdl:  a plain SDL program drawing the quads the engine drew in one frame of
//                         that room (recorded through the backend), with the same textures.
// The goal is BM_GameSceneSdlDraw at most 1.2 times BM_GameSceneBareSdl.

#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlPlatformBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"

#include "engine/files/TemporaryFolder.h"
#include "scene/GameImplLayer.h"
#include "scene/GameLayer.h"
#include "support/BusyRoom.h"

namespace {

namespace fs = std::filesystem;

// Frame size in pixels and, for the engine programs, the design resolution as well. Because the
// two are equal, a position in the engine's units is a pixel position and both programs can use
// the same numbers.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kSprites = 256;
constexpr int kTexts = 60;
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Where sprite i sits, how it is turned and scaled: the same for both programs.
struct Placement {
    // x and y are the sprite's centre in pixels from the top left corner with y going down, as SDL
    // counts. The engine program has to turn y over; the bare one uses it as it is.
    float x, y, degrees, scaleX, scaleY;
};

// The remainders spread the sprites without a random source, so every run draws the same picture:
// x stays in 40 to 679 and y in 60 to 1219. Sprite 20 at frame 0 gets x = 40 + 740 % 640 = 140, y
// = 60 + 1060 = 1120, 580 % 360 = 220 degrees and scales 0.6 and 1.0. The frame number changes the
// angle alone, by one degree a frame.
Placement placement(int i, int frame) {
    return {float(40 + (i * 37) % 640), float(60 + (i * 53) % 1160), float((i * 29 + frame) % 360),
            0.6f + float(i % 5) * 0.2f, 0.5f + float(i % 3) * 0.25f};
}

// The number differs for each i (1000 for the first, 468221 for text 59), so no two texts can
// share one picture.
std::string textOf(int i) { return "毛球 " + std::to_string(1000 + i * 7919); }

// Pictures for both programs, written once.
struct Assets {
    // Must stay declared before folder, which is initialised from it: members are initialised in
    // the order of declaration.
    engine::TemporaryFolder scratch{"hb-bench"};
    fs::path folder = scratch.path();
    Assets() {
        // The sums reach 239 at most, so the casts to Uint8 do not wrap.
        write("background.png", kWidth, kHeight, [](int x, int y) { return SDL_Color{Uint8(200 + x % 40), Uint8(180 + y % 60), 150, 255}; });
        // A disc of radius 30 round the middle of the 64 pixel square. Outside it alpha is 0, so
        // the quad's corners show what lies below only when the texture is drawn with blending.
        write("hairball.png", 64, 64, [](int x, int y) {
            const int dx = x - 32, dy = y - 32;
            const bool inside = dx * dx + dy * dy < 30 * 30;
            return SDL_Color{Uint8(120 + x), Uint8(90 + y), 60, Uint8(inside ? 255 : 0)};
        });
    }
    // Calls fill(x, y) once for each pixel, with y counted from the top, and saves the result as a
    // PNG in the scratch folder.
    template <typename Fill>
    void write(const char* name, int w, int h, Fill fill) {
        // On a little-endian machine this format lies in memory as the bytes R, G, B, A, which is
        // the order the loop below writes them in.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        for (int y = 0; y < h; ++y) {
            // Rows are found by pitch, the length of a row in bytes, since SDL may pad a row
            // beyond w * 4.
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x) {
                const SDL_Color c = fill(x, y);
                row[x * 4] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = c.a;
            }
        }
        IMG_SavePNG(s, (folder / name).c_str());
        SDL_FreeSurface(s);
    }
};

// The pictures are written at the first call and shared by the benchmarks from then on.
// BM_EngineFrame and BM_BareSdlFrame both read them from here, so they draw the same files.
Assets& assets() {
    static Assets instance;
    return instance;
}

// Started at the first call and kept until the process ends. The bare programs do not initialise
// SDL or SDL_ttf themselves, so each benchmark has to come through here before it uses them. A
// failed start ends the process, as nothing could be measured.
engine::SdlRuntime& runtime() {
    static std::unique_ptr<engine::SdlRuntime> instance = engine::SdlRuntime::start(true);
    if (!instance) std::abort();
    return *instance;
}

void BM_EngineFrame(benchmark::State& state) {
    runtime();
    // Nothing advances this clock here; the time of a frame goes in as stepFrame's argument.
    engine::timeAndChance().useManualClock();
    engine::SdlVideoOptions video;
    video.headless = true;
    video.width = kWidth;
    video.height = kHeight;
    video.systemFontPath = kFont;
    auto render = engine::SdlRenderBackend::create(video);
    auto audio = engine::SdlAudioBackend::create(true);
    engine::SdlPlatformBackend platform(assets().folder.string(), true);
    // Built after the backends it is given, so it is destroyed before them when the function ends.
    engine::Director director(*render, *audio, platform);
    director.getFileUtils().setSearchPaths({assets().folder.string()});
    director.setDesignResolutionSize(float(kWidth), float(kHeight));

    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* background = engine::Sprite::create("background.png");
    background->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(background);
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        engine::Sprite* sprite = engine::Sprite::create("hairball.png");
        const Placement p = placement(i, 0);
        // The engine's y goes up from the bottom: a placement at 60 from the top becomes 1280 - 60
        // = 1220.
        sprite->setPosition(p.x, float(kHeight) - p.y);
        sprite->setScale(p.scaleX, p.scaleY);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    for (int i = 0; i < kTexts; ++i) {
        engine::Label* label = engine::Label::create(textOf(i), "", 24);
        // Four columns 180 apart and fifteen rows 80 apart. Text 59 is in column 3, row 14, at x =
        // 600 and y = 1280 - 40 - 1120 = 120, which is the 1160 from the top that the bare program
        // uses.
        label->setPosition(float(60 + (i % 4) * 180), float(kHeight - 40 - (i / 4) * 80));
        label->setTextColor({80, 40, 20, 255});
        scene->addChild(label);
    }
    director.runWithScene(scene);
    // One frame before the timing starts, so that work done only for the first frame is left out
    // of the figures.
    director.stepFrame(0);

    int frame = 0;
    for (auto _ : state) {
        // Both programs count up before drawing, so their n-th timed frames show the same angles.
        ++frame;
        for (int i = 0; i < kSprites; ++i) sprites[std::size_t(i)]->setRotation(placement(i, frame).degrees);
        director.stepFrame(1.0f / 60.0f);
    }
    state.counters["draw_calls"] = director.getLastFrameStats().drawCalls;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareSdlFrame(benchmark::State& state) {
    runtime();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // Draws straight into the surface's memory, with no window; the surface has to outlive the
    // renderer.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Blending is needed for the hairball's transparent corners, and linear scaling for sprites
    // that are turned and stretched.
    const auto load = [&](const char* name) {
        SDL_Texture* t = IMG_LoadTexture(renderer, (assets().folder / name).c_str());
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    };
    SDL_Texture* background = load("background.png");
    SDL_Texture* hairball = load("hairball.png");
    TTF_Font* font = TTF_OpenFont(kFont, 24);
    struct Text {
        SDL_Texture* texture;
        SDL_Rect where;
    };
    std::vector<Text> texts;
    for (int i = 0; i < kTexts; ++i) {
        // Drawn in white and tinted by the colour mod below: a white pixel times 80, 40, 20 gives
        // the colour the engine program sets on its labels.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, textOf(i).c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, glyphs);
        SDL_SetTextureColorMod(t, 80, 40, 20);
        // SDL places a rectangle by its top left corner, so half the text's size is taken off to
        // centre it on the grid point. The size is read from the surface, which can be freed only
        // afterwards.
        texts.push_back({t, {60 + (i % 4) * 180 - glyphs->w / 2, 40 + (i / 4) * 80 - glyphs->h / 2, glyphs->w, glyphs->h}});
        SDL_FreeSurface(glyphs);
    }
    // Two triangles that share the diagonal from corner 0 to corner 2. Corners and uvs must keep
    // the same order, clockwise from the top left, or the picture would come out twisted.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Half of the 64 pixel picture to each side, so that scaling and turning happen round its
    // centre.
    const float corners[4][2] = {{-32, -32}, {32, -32}, {32, 32}, {-32, 32}};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

    int frame = 0;
    for (auto _ : state) {
        ++frame;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const Placement p = placement(i, frame);
            const float radians = p.degrees * float(M_PI) / 180.0f;
            const float c = std::cos(radians), s = std::sin(radians);
            SDL_Vertex v[4];
            for (int k = 0; k < 4; ++k) {
                const float x = corners[k][0] * p.scaleX, y = corners[k][1] * p.scaleY;
                // The corner is scaled, then turned, then moved; turning before scaling would skew
                // the picture. With y going down a positive angle turns clockwise: at 90 degrees
                // and scale 1 the corner (-32, -32) lands at (+32, -32) from the centre.
                v[k].position = {p.x + x * c - y * s, p.y + x * s + y * c};
                v[k].color = {255, 255, 255, 255};
                v[k].tex_coord = {uvs[k][0], uvs[k][1]};
            }
            SDL_RenderGeometry(renderer, hairball, v, 4, indices, 6);
        }
        for (const Text& t : texts) SDL_RenderCopy(renderer, t.texture, nullptr, &t.where);
        // SDL may queue draw commands, so without the flush part of a frame's drawing could fall
        // outside its own iteration.
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
    }
    // Textures belong to the renderer and go before it; the renderer goes before the surface it
    // draws into.
    for (const Text& t : texts) SDL_DestroyTexture(t.texture);
    TTF_CloseFont(font);
    SDL_DestroyTexture(hairball);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond);

// Forwards to the SDL backend and keeps what the last frame drew and where each texture came
// from, so a bare program can draw the very same quads.
class RecordingRenderBackend final : public engine::RenderBackend {
public:
    // Holds its own copies of the vertices and indices, so a recorded draw outlives the engine
    // that made it. clip has a meaning only while clipped is true.
    struct Draw {
        engine::TextureId texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        bool clipped;
        engine::PixelRect clip;
    };
    struct Source {
        std::string path;  // an image, or empty for a text
        engine::TextRun run;
    };

    // The inner backend is borrowed and must outlive this object.
    explicit RecordingRenderBackend(engine::RenderBackend& inner) : inner_(inner) {}

    engine::TextureInfo loadTexture(const std::string& resolvedPath) override {
        const engine::TextureInfo info = inner_.loadTexture(resolvedPath);
        // Keyed by the inner backend's id, the same id the draws carry, which is how a draw is
        // later matched to its picture or text.
        sources[info.id] = {resolvedPath, {}};
        return info;
    }
    engine::TextureInfo renderText(const engine::TextRun& run) override {
        const engine::TextureInfo info = inner_.renderText(run);
        sources[info.id] = {"", run};
        return info;
    }
    engine::TextExtent measureText(const engine::TextRun& run) override { return inner_.measureText(run); }
    // The entry in sources stays after a release.
    void releaseTexture(engine::TextureId id) override { inner_.releaseTexture(id); }
    int frameWidth() const override { return inner_.frameWidth(); }
    int frameHeight() const override { return inner_.frameHeight(); }
    void beginFrame() override {
        // Cleared at the start of a frame and not at its end, so the draws can still be read once
        // the frame is over.
        frame.clear();
        clipped_ = false;
        inner_.beginFrame();
    }
    void setClip(const engine::PixelRect* rect) override {
        // Null switches clipping off. clip_ then keeps its old rectangle, which does no harm
        // because clipped_ says whether it counts.
        clipped_ = rect != nullptr;
        if (rect) clip_ = *rect;
        inner_.setClip(rect);
    }
    void drawTriangles(engine::TextureId texture, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        // Draws are kept in the order they arrive, which matters because later ones cover earlier
        // ones.
        frame.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, clipped_, clip_});
        inner_.drawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    void endFrame() override { inner_.endFrame(); }
    bool captureScreen(const std::string& pngPath) override { return inner_.captureScreen(pngPath); }

    std::map<engine::TextureId, Source> sources;
    std::vector<Draw> frame;

private:
    engine::RenderBackend& inner_;
    bool clipped_ = false;
    engine::PixelRect clip_;
};

// The game scene on the SDL backend, headless, brought to the busy room.
struct SdlGameScene {
    // The order of these members matters: they are destroyed from the last to the first, so the
    // director goes before the backends it was given, and the recorder before the SDL backend it
    // forwards to.
    std::unique_ptr<engine::SdlRenderBackend> sdl;
    std::unique_ptr<RecordingRenderBackend> recorder;
    std::unique_ptr<engine::SdlAudioBackend> audio;
    std::unique_ptr<engine::SdlPlatformBackend> platform;
    std::unique_ptr<engine::Director> director;
    engine::ManualClock* clock = nullptr;

    explicit SdlGameScene(bool record) {
        runtime();
        clock = &engine::timeAndChance().useManualClock();
        engine::SdlVideoOptions video;
        video.headless = true;
        video.width = kWidth;
        video.height = kHeight;
        video.systemFontPath = kFont;
        sdl = engine::SdlRenderBackend::create(video);
        recorder = std::make_unique<RecordingRenderBackend>(*sdl);
        audio = engine::SdlAudioBackend::create(true);
        platform = std::make_unique<engine::SdlPlatformBackend>(assets().folder.string(), true);
        // The recorder is made in either case but put in the path only when asked for, so the
        // timed scenes do not pay for copying every draw.
        director = std::make_unique<engine::Director>(record ? static_cast<engine::RenderBackend&>(*recorder) : *sdl,
                                                      *audio, *platform);
        director->getFileUtils().setSearchPaths({HB_DEFAULT_DATA_DIR});
        director->setDesignResolutionSize(float(kWidth), float(kHeight));
        bench::freshRecord(256);
        engine::Scene* scene = GameLayer::createScene();
        director->runWithScene(scene);
        step();
        // Gets step as a callback, so frames run while the room is being filled advance the clock
        // and the director just as the timed ones do.
        bench::makeRoomBusy(*bench::gameRootOf(scene), [this] { step(); });
    }
    // Moves the manual clock and the director on by the same sixtieth of a second, so that code
    // reading either one sees the same time pass.
    void step() {
        clock->advance(1.0 / 60.0);
        director->stepFrame(1.0f / 60.0f);
    }
};

void BM_GameSceneSdlDraw(benchmark::State& state) {
    SdlGameScene game(false);
    // Paused after the constructor has prepared the room, and in the same way as in
    // BM_GameSceneBareSdl before its recording, so that both measure the same still room.
    game.director->pause();
    for (auto _ : state) game.step();
    state.counters["quads"] = game.director->getLastFrameStats().quads;
    state.counters["draw_calls"] = game.director->getLastFrameStats().drawCalls;
}
BENCHMARK(BM_GameSceneSdlDraw)->Unit(benchmark::kMillisecond);

void BM_GameSceneSdlFrame(benchmark::State& state) {
    SdlGameScene game(false);
    for (auto _ : state) game.step();
}
BENCHMARK(BM_GameSceneSdlFrame)->Unit(benchmark::kMillisecond);

// Works in three stages: record one frame of the engine, rebuild its textures and vertices for a
// renderer of its own, then time nothing but the drawing of them.
void BM_GameSceneBareSdl(benchmark::State& state) {
    std::vector<RecordingRenderBackend::Draw> draws;
    std::map<engine::TextureId, RecordingRenderBackend::Source> sources;
    {
        SdlGameScene game(true);
        game.director->pause();
        // The frame that gets recorded: beginFrame throws away the draws of the frames before it.
        game.step();
        // Copied out because the recorder is destroyed with the game at the end of this block,
        // before the bare program starts.
        draws = game.recorder->frame;
        sources = game.recorder->sources;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // SDL uses the renderer's blend mode for geometry without a texture; the textured batches use
    // the mode set on their texture.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::map<engine::TextureId, SDL_Texture*> textures;
    // One open font for each path and whole size, shared by all the texts that use it.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    for (const auto& [id, source] : sources) {
        SDL_Texture* texture = nullptr;
        if (!source.path.empty()) {
            texture = IMG_LoadTexture(renderer, source.path.c_str());
        } else {
            const std::string fontPath = source.run.fontPath.empty() ? kFont : source.run.fontPath;
            // A reference to the map's slot, which starts as null, so the font opened on the next
            // line is stored for later texts too.
            TTF_Font*& font = fonts[{fontPath, int(source.run.size)}];
            if (!font) font = TTF_OpenFont(fontPath.c_str(), int(source.run.size));
            // White glyphs, because the recorded vertex colours are multiplied into them when they
            // are drawn.
            SDL_Surface* glyphs = font ? TTF_RenderUTF8_Blended(font, source.run.text.c_str(), {255, 255, 255, 255}) : nullptr;
            if (glyphs) {
                texture = SDL_CreateTextureFromSurface(renderer, glyphs);
                SDL_FreeSurface(glyphs);
            }
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        textures[id] = texture;
    }
    // The quads in SDL's own vertex type, made once: the bare program only draws.
    struct Batch {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        // Points into draws, which must therefore stay alive and unchanged until the timed loop is
        // over.
        const std::vector<int>* indices;
        bool clipped;
        SDL_Rect clip;
    };
    std::vector<Batch> batches;
    for (const auto& draw : draws) {
        // A texture id of 0 becomes a null texture, which SDL draws in the plain vertex colours.
        Batch batch{draw.texture ? textures[draw.texture] : nullptr, {}, &draw.indices, draw.clipped,
                    {draw.clip.x, draw.clip.y, draw.clip.width, draw.clip.height}};
        for (const engine::Vertex& v : draw.vertices) {
            batch.vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        }
        batches.push_back(std::move(batch));
    }
    int quads = 0;
    // A quad is two triangles, or six indices: a draw of 12 indices counts as 2 quads.
    for (const auto& draw : draws) quads += int(draw.indices.size() / 6);

    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        // SDL clears the whole target whatever the clip rectangle is, so the clip left by the last
        // batch of the frame before does not matter here.
        SDL_RenderClear(renderer);
        for (const Batch& b : batches) {
            // The clip stays set until it is changed, so every batch sets its own or, with null,
            // switches it off.
            SDL_RenderSetClipRect(renderer, b.clipped ? &b.clip : nullptr);
            SDL_RenderGeometry(renderer, b.texture, b.vertices.data(), int(b.vertices.size()), b.indices->data(),
                               int(b.indices->size()));
        }
        SDL_RenderFlush(renderer);
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.counters["quads"] = quads;
    // The loop makes one geometry call for each batch, so this can be compared with the engine's
    // own draw_calls.
    state.counters["draw_calls"] = double(batches.size());
    for (auto& [id, texture] : textures) {
        // An entry is null when its picture or text could not be made.
        if (texture) SDL_DestroyTexture(texture);
    }
    for (auto& [key, font] : fonts) {
        if (font) TTF_CloseFont(font);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameSceneBareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

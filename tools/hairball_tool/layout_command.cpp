// hairball-tool layout: renders one layout file to a PNG with the real renderer, headless,
// optionally at a frame of one of its animations.

#ifdef HB_HAVE_SDL

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "programs/desktop/ProgramOptions.h"
#include "commands.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/NativePaths.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutParser.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlPlatformBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"

namespace {

namespace fs = std::filesystem;

// At the 1/60 second step runLayout uses, this is 36000 steps; it also bounds how long the
// stepping loop there can run.
constexpr int kLongestAnimation = 60 * 60 * 10;  // frames: ten minutes

int fail(const std::string& message) {
    std::fprintf(stderr, "hairball-tool layout: %s\n", message.c_str());
    return 1;
}

// The layout's content path ("cs/common/x.csb") and the search paths it needs: a file inside
// the content folder is named relative to it; any other file is found through its own folder.
bool resolveLayout(const std::string& file, const std::string& dataDir, std::string& contentPath,
                   std::vector<std::string>& searchPaths, std::string& error) {
    // The filesystem calls here take an error code, so a path that cannot be examined counts as
    // not found instead of throwing.
    std::error_code ec;
    const fs::path data = fs::weakly_canonical(fs::absolute(engine::pathFromUtf8(dataDir), ec), ec);
    const fs::path given = engine::pathFromUtf8(file);
    searchPaths = {engine::utf8FromPath(data)};
    // The working folder wins over the data folder when both hold the name. An absolute path gets
    // no second place to look, since joining it to the data folder yields the same absolute path.
    if (!fs::exists(given, ec)) {
        if (fs::exists(data / given, ec)) {
            contentPath = file;
            return true;
        }
        error = "no layout file \"" + file + "\" (looked in the working folder and in " + searchPaths[0] + ")";
        return false;
    }
    const fs::path full = fs::weakly_canonical(fs::absolute(given, ec), ec);
    const fs::path relative = full.lexically_relative(data);
    // Both paths are made canonical first, so this purely textual comparison holds. With data at
    // /g/content, /g/content/cs/x.csb gives cs/x.csb and counts as inside, while /g/other/x.csb
    // gives ../other/x.csb and does not. An empty result means that no relative path exists, such
    // as between two drives.
    if (!relative.empty() && *relative.begin() != "..") {
        const std::u8string generic = relative.generic_u8string();  // content paths use '/'
        contentPath.assign(generic.begin(), generic.end());
    } else {
        // The file's own folder goes in front of the data folder, which stays in the list for
        // whatever else the layout refers to.
        searchPaths.insert(searchPaths.begin(), engine::utf8FromPath(full.parent_path()));
        contentPath = engine::utf8FromPath(full.filename());
    }
    return true;
}

// Parses the layout only to learn its size before the renderer and director exist, hence a
// FileUtils of its own. An unreadable or empty file gives nullopt, which runLayout tolerates by
// keeping the portrait frame; loadLayout reports the failure later.
std::optional<engine::layout::LayoutDesc> readDescription(const std::vector<std::string>& searchPaths,
                                                          const std::string& contentPath) {
    engine::FileUtils files;
    files.setSearchPaths(searchPaths);
    const std::string text = files.getStringFromFile(contentPath);
    if (text.empty()) return std::nullopt;
    return engine::layout::parseLayout(text, contentPath);
}

// Accepts a number only if it fills the text to its end: "12" passes, "12x" does not. Empty text
// needs its own test, because strtol would leave end at the terminator and return 0. An
// overflowing number comes back as the largest or smallest long and fails the range check, which
// also makes the cast to int lossless. frame is written only on success.
bool parseFrame(const std::string& text, int& frame) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > kLongestAnimation) return false;
    frame = int(value);
    return true;
}

// Checks the whole command line before starting SDL, so a mistyped option costs nothing. It then
// picks the frame's orientation, builds the backends and director, loads the layout, steps to the
// wanted frame and captures it.
int runLayout(const tool::Args& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) return fail("needs a layout FILE first");
    const std::string file = args[0];
    std::string out, anim, frameText, dataDir = app::currentEnvironment().defaultDataDir, error;
    const tool::Args options(args.begin() + 1, args.end());
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& word = options[i];
        if (word != "--out" && word != "--anim" && word != "--frame" && word != "--data") {
            return fail("unknown option \"" + word + "\"");
        }
        // Steps over the option's value, so that a file or animation name is not judged as an
        // option.
        ++i;
    }
    if (!tool::takeOption(options, "--out", out, error) || out.empty()) {
        return fail(error.empty() ? "needs --out PNG" : error);
    }
    if (!error.empty()) return fail(error);
    // The results are ignored because absence is fine: anim and frameText stay empty and dataDir
    // keeps its default. takeOption never clears error, so one check after the three calls catches
    // a missing value in any of them.
    tool::takeOption(options, "--anim", anim, error);
    tool::takeOption(options, "--frame", frameText, error);
    tool::takeOption(options, "--data", dataDir, error);
    if (!error.empty()) return fail(error);
    int frame = 0;
    if (!frameText.empty() && !parseFrame(frameText, frame)) {
        return fail("--frame wants a frame number from 0 to " + std::to_string(kLongestAnimation));
    }
    if (!frameText.empty() && anim.empty()) return fail("--frame needs --anim NAME");

    std::string contentPath;
    std::vector<std::string> searchPaths;
    if (!resolveLayout(file, dataDir, contentPath, searchPaths, error)) return fail(error);

    engine::timeAndChance().useManualClock();
    auto runtime = engine::SdlRuntime::start(true);
    if (!runtime) return fail("SDL could not start");

    // The frame matches the layout's orientation.
    int frameWidth = 720, frameHeight = 1280;
    if (const auto desc = readDescription(searchPaths, contentPath)) {
        const float width = desc->root.common.width.value_or(0);
        const float height = desc->root.common.height.value_or(0);
        // A 1280 by 720 layout gets a 1280 by 720 frame. Square layouts, and those giving neither
        // size, stay portrait; a missing size counts as 0.
        if (width > height) std::swap(frameWidth, frameHeight);
    }

    engine::SdlVideoOptions video;
    video.headless = true;
    video.width = frameWidth;
    video.height = frameHeight;
    auto render = engine::SdlRenderBackend::create(video);
    auto audio = engine::SdlAudioBackend::create(true);
    // Nothing is written there; a bad $TMPDIR must not stop the picture.
    engine::SdlPlatformBackend platform(engine::temporaryFolderBase().string(), true);
    if (!render) return fail("no renderer");
    // Declared after the runtime and the backends it refers to, so it is destroyed before them.
    engine::Director director(*render, *audio, platform);
    // Must come before loadLayout, since contentPath is relative to these folders.
    director.getFileUtils().setSearchPaths(searchPaths);
    const engine::Size design = engine::designSizeForFrame(engine::Size(float(frameWidth), float(frameHeight)));
    director.setDesignResolutionSize(design.width, design.height);

    engine::layout::LoadedLayout loaded = engine::layout::loadLayout(contentPath);
    if (!loaded) return fail("cannot load \"" + contentPath + "\" (see the log above)");
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(loaded.node);
    director.runWithScene(scene);
    director.stepFrame(0);
    if (!anim.empty()) {
        if (!loaded.timeline->hasAnimation(anim)) return fail("\"" + contentPath + "\" has no animation \"" + anim + "\"");
        loaded.timeline->play(anim, false);
        // Frame N is reached by playing N steps from the start, not by jumping: --frame 30 plays
        // half a second, and frame 0 takes no step.
        for (int i = 0; i < frame; ++i) director.stepFrame(1.0f / 60.0f);
    }
    // A step of zero seconds runs one more frame before the capture without moving the animation
    // past the requested frame.
    director.stepFrame(0);
    const std::string outPath = engine::utf8FromPath(fs::absolute(engine::pathFromUtf8(out)));
    if (!director.captureScreen(outPath)) return fail("cannot write \"" + out + "\"");
    // Standard output gets the absolute path, and only once the picture has been written.
    std::printf("%s\n", outPath.c_str());
    return 0;
}

const tool::CommandRegistration kLayoutCommand({"layout",
                                                "layout FILE [--anim NAME] [--frame N] --out PNG [--data DIR]",
                                                runLayout});

}  // namespace

#endif  // HB_HAVE_SDL

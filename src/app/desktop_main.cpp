// The desktop program `hairball`: the game in a window (or offscreen), played by hand, by a
// script or by the built-in demonstration.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/desktop/DemoScript.h"
#include "app/desktop/FirstScene.h"
#include "app/desktop/MainLoop.h"
#include "app/desktop/ProgramOptions.h"
#include "app/desktop/Script.h"
#include "app/desktop/ScriptRunner.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlInputBackend.h"
#include "engine/sdl/SdlPlatformBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "model/GameData.h"
#include "model/GameDataJson.h"
#include "platform/desktop/DesktopHost.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file; on failure `reason` says why (missing, a folder, unreadable).
bool readFile(const std::string& path, std::string& text, std::string& reason) {
    // Opening a folder can succeed on Linux and fail only at the first read, so both the open and
    // the stream's error state are checked.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    // Saved before fclose(), which may overwrite errno.
    const int error = errno;
    std::fclose(file);
    if (failed) reason = std::strerror(error);
    return !failed;
}

// Opens the persistent store, creating its folder; the in-memory store stays when it cannot.
void installStore(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    // A bare file name has no parent folder, and asking to create an empty path would be reported
    // as an error. A failure here is only logged, and opening the store is still tried.
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) engine::logError("cannot create the store folder %s: %s", folder.c_str(), error.message().c_str());
    if (auto store = engine::openPersistentStore(path)) {
        engine::setKeyValueStore(std::move(store));
        engine::logInfo("store %s", path.c_str());
    } else {
        engine::logError("cannot open the store %s; this session will not be kept", path.c_str());
    }
}

// Made absolute before the parent is taken, so a bare "store.sqlite" gives the working folder and
// not an empty path. From /home/me, "saves/store.sqlite" gives "/home/me/saves/"; the result ends
// in a slash, in the fallback too.
std::string writableFolderFor(const std::string& storePath) {
    std::error_code error;
    fs::path folder = fs::absolute(fs::path(storePath), error).parent_path();
    return error ? std::string("./") : folder.string() + "/";
}

}  // namespace

// Starts things in the order they depend on each other: options and script file, clock and seed,
// store, SDL backends, then the director and the game. The exit status is 2 when the options, log
// file or script file cannot be used, 1 when a folder, the runtime, the renderer or the game fails
// to start, and otherwise that of the session.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ProgramOptionsResult parsed = app::parseProgramOptions(args, app::currentEnvironment());
    if (!parsed.ok()) {
        std::fprintf(stderr, "hairball: %s\n%s", parsed.error.c_str(), app::programUsage());
        return 2;
    }
    app::ProgramOptions options = parsed.options;
    if (options.help) {
        std::fputs(app::programUsage(), stdout);
        return 0;
    }
    if (!options.logFile.empty() && !engine::setLogFile(options.logFile)) {
        std::fprintf(stderr, "hairball: cannot write the log file %s\n", options.logFile.c_str());
        return 2;
    }

    // A scripted session is read (and judged) before anything starts.
    std::string scriptText;
    std::string demoFolder;
    const bool scripted = options.demo || !options.scriptFile.empty();
    std::string readError;
    if (!options.scriptFile.empty() && !readFile(options.scriptFile, scriptText, readError)) {
        std::fprintf(stderr, "hairball: cannot read the script %s: %s\n", options.scriptFile.c_str(),
                     readError.c_str());
        return 2;
    }
    app::ScriptParseResult script;
    if (!options.scriptFile.empty()) {
        script = app::parseScript(scriptText);
        if (!script.ok()) {
            std::fprintf(stderr, "hairball: %s: %s\n", options.scriptFile.c_str(), script.error.c_str());
            return 2;
        }
    }

    // Stays null for interactive play; only the scripted branch below dereferences it. The manual
    // clock is installed before the store, backends and director exist, so what they read while
    // starting is already script time.
    engine::ManualClock* virtualClock = nullptr;
    if (scripted) {
        virtualClock = &engine::timeAndChance().useManualClock(options.clock ? double(*options.clock) : engine::clockNow());
    }
    // Seeded before the game launches, since numbers drawn earlier would differ from run to run.
    if (options.seed) engine::random().seed(*options.seed);

    if (options.demo) {
        demoFolder = engine::makeTemporaryFolder("hairball-demo");
        if (demoFolder.empty()) {
            std::fprintf(stderr, "hairball: cannot make a folder for the demonstration\n");
            return 1;
        }
    }
    // Virtual time must not reach the player's own game: a scripted session without --store
    // plays on a store of its own, removed at exit unless --keep asks for it.
    std::optional<engine::TemporaryFolder> scratchStore;
    std::string keptStoreFolder;
    if (scripted && !options.storeGiven) {
        std::string folder;
        if (options.keepStore) {
            folder = keptStoreFolder = engine::makeTemporaryFolder("hairball-script");
        } else {
            // The optional belongs to main's own scope, so the folder lasts until main returns,
            // after the director and the store are gone.
            folder = scratchStore.emplace("hairball-script").path().string();
        }
        if (folder.empty()) {
            std::fprintf(stderr, "hairball: cannot make a folder for the session's store\n");
            return 1;
        }
        // The later steps take their folder from this path, so the platform's writable files and
        // the host's files move along with the store. With the folder /tmp/x, the writable folder
        // becomes /tmp/x/.
        options.storePath = folder + "/store.sqlite";
    }

    // Without a display the program runs offscreen even when that was not asked for. Runtime,
    // video, audio and platform all get this same value.
    const bool headless = options.headless || !engine::displayAvailable();
    installStore(options.storePath);
    {
        std::error_code error;
        // Resolves the path against the working folder and folds the dots: from /home/me/build,
        // "../content" becomes /home/me/content. A missing folder is logged and does not stop the
        // start here.
        options.dataDir = fs::absolute(options.dataDir, error).lexically_normal().string();
        if (!fs::is_directory(options.dataDir, error)) {
            engine::logError("the content folder %s does not exist (see --data)", options.dataDir.c_str());
        }
    }

    // Locals are destroyed in reverse order, so the runtime outlives the backends made after it,
    // and the input backend goes before the renderer and platform it was built on. Keep these
    // declarations in this order.
    auto runtime = engine::SdlRuntime::start(headless);
    if (!runtime) return 1;
    engine::SdlVideoOptions video;
    video.headless = headless;
    video.width = options.width;
    video.height = options.height;
    auto render = engine::SdlRenderBackend::create(video);
    if (!render) return 1;
    auto audio = engine::SdlAudioBackend::create(headless);
    engine::SdlPlatformBackend platform(writableFolderFor(options.storePath), headless);
    engine::SdlInputBackend input(*render, platform);

    int status = 0;
    {
        // The block ends the director and the delegate while the backends and the store are still
        // there.
        engine::Director director(*render, *audio, platform);
        director.getFileUtils().setWritablePath(platform.writablePath());
        // The delegate's callback captures this object by reference, so it has to be declared
        // before the delegate to outlive it.
        app::FirstScene firstScene(options.dataDir, options.gallery);
        // analytics.jsonl and notifications.jsonl go beside the store.
        app::AppDelegate delegate(
            std::make_unique<platform::desktop::DesktopHost>(writableFolderFor(options.storePath), HB_VERSION),
            options.dataDir, [&firstScene] { return firstScene.create(); });
        director.setApplication(&delegate);
        if (!director.launch()) {
            engine::logError("the game could not start");
            return 1;
        }
        render->setTitle(director.getViewName());

        if (options.demo) {
            std::printf("hairball: demo screenshots in %s\n", demoFolder.c_str());
            std::fflush(stdout);
            // Made only now because the text needs the gallery's page count or a rule from the
            // game data. It replaces a script parsed from a file.
            script = app::parseScript(options.gallery ? app::demoScript(demoFolder, firstScene.pageCount())
                                                      : app::gameDemoScript(demoFolder, readGameData().rules.dreamAppearTime));
        }
        if (scripted) {
            // The record is read again at each call, so dumps and state checks see the game as it
            // is at that command.
            app::ScriptRunner runner(director, *virtualClock, [] { return gameDataToJsonText(readGameData()); });
            runner.setLiveInput(&input);
            const app::ScriptOutcome outcome = runner.run(script.commands);
            // Runs however the script ended, by finishing, failing or quitting, while the director
            // and delegate are still alive.
            app::finishSession(director, delegate);
            status = outcome.status;
            // An early quit is only logged: if nothing failed before it, the exit status stays 0.
            if (outcome.quitEarly) engine::logInfo("the session was ended before its script");
            if (outcome.failedLine != 0) {
                std::fprintf(stderr, "hairball: the script failed at line %d\n", outcome.failedLine);
            }
        } else {
            status = app::runInteractive(director, input, delegate);
        }
    }
    // Lets go of the store before main returns, so that it is not held open when scratchStore
    // removes its folder.
    engine::setKeyValueStore(nullptr);
    if (!demoFolder.empty()) std::printf("hairball: demo screenshots in %s\n", demoFolder.c_str());
    if (!keptStoreFolder.empty()) std::printf("hairball: the session's store is kept in %s\n", keptStoreFolder.c_str());
    return status;
}

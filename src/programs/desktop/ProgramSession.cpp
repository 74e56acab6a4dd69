/*
 * Builds, runs and takes down one run of the program. start settles the clock, the seed, the
 * folders and the store lock, then launch creates the store, the SDL backends, the director and
 * its application in that order. The caller then drives the session with runScripted or runWindow,
 * and both let finish run the background sequence. When another game holds the store, alreadyOpen_
 * redirects all of this: no store is opened, a small notice application replaces the game, and the
 * exit status says so. The destructor releases the parts in an order that respects who points at
 * whom.
 */
#include "programs/desktop/ProgramSession.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "app/AppDelegate.h"
#include "app/config/Common.h"
#include "programs/desktop/AlreadyOpenApp.h"
#include "programs/desktop/DemoProgress.h"
#include "programs/desktop/DemoScript.h"
#include "programs/desktop/FirstScene.h"
#include "programs/desktop/FrameRecorder.h"
#include "programs/desktop/MainLoop.h"
#include "programs/desktop/ScriptRunner.h"
#include "programs/desktop/WindowPlacementFile.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/NativePaths.h"
#include "engine/files/TemporaryFolder.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlInputBackend.h"
#include "engine/sdl/SdlPlatformBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/StoreLock.h"
#include "model/GameData.h"
#include "model/GameDataJson.h"
#include "platform/desktop/DesktopHost.h"

namespace app {

namespace {

namespace fs = std::filesystem;

// The window's icon in the content.
constexpr const char* kWindowIcon = "icon/hairball.png";

// A desktop window has a place to remember and an icon; a page's canvas has neither.
#ifdef __EMSCRIPTEN__
constexpr bool kDesktopWindow = false;
#else
constexpr bool kDesktopWindow = true;
#endif

// A failure here is only logged; the session goes on, and opening the store decides whether
// anything can be kept. A bare file name has no parent folder, so there is nothing to create.
void makeStoreFolder(const std::string& path) {
    std::error_code error;
    const fs::path folder = engine::pathFromUtf8(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) {
        engine::logError("cannot create the store folder %s: %s", engine::utf8FromPath(folder).c_str(),
                         error.message().c_str());
    }
}

// Opens the persistent store; a store that keeps nothing stands in when it cannot.
void installStore(const std::string& path, const ProgramSession::StoreWrapper& wrapStore) {
    if (auto store = engine::openPersistentStore(path)) {
        engine::setKeyValueStore(wrapStore ? wrapStore(std::move(store)) : std::move(store));
        engine::logInfo("store %s", path.c_str());
    } else {
        // Nothing this session does can be kept: every save says so, and the player is told.
        engine::logError("cannot open the store %s; this session will not be kept", path.c_str());
        auto unkept = std::make_unique<engine::MemoryKeyValueStore>();
        unkept->refuseCommits();
        engine::setKeyValueStore(wrapStore ? wrapStore(std::move(unkept)) : std::move(unkept));
    }
}

std::string writableFolderFor(const std::string& storePath) {
    std::error_code error;
    // Made absolute before taking the parent: a bare "store.sqlite" would otherwise have an empty
    // parent, and the added slash would name the file system's root.
    fs::path folder = fs::absolute(engine::pathFromUtf8(storePath), error).parent_path();
    return error ? std::string("./") : engine::utf8FromPath(folder) + "/";
}

}  // namespace

// On failure, message holds the reason, with the path in it, for both unreadable files and scripts
// that do not parse. script is assigned once the whole file has been read.
bool loadScript(const std::string& path, ScriptParseResult& script, std::string& message) {
    std::FILE* file = engine::openFile(path, "rb");
    if (!file) {
        message = "cannot read the script " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 at the end of the file as well as on an error, so ferror tells them apart.
    // errno is saved before fclose, which may change it.
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) {
        message = "cannot read the script " + path + ": " + std::strerror(error);
        return false;
    }
    script = parseScript(text);
    if (!script.ok()) message = path + ": " + script.error;
    return script.ok();
}

std::unique_ptr<ProgramSession> ProgramSession::start(ProgramOptions options, const StoreWrapper& wrapStore,
                                                      int* status) {
    std::unique_ptr<ProgramSession> session(new ProgramSession());
    *status = 1;
    // A scripted session differs throughout: it runs on virtual time, gets its own store by
    // default, may run without a display, and neither restores nor saves the window's place.
    const bool scripted = options.demo || !options.scriptFile.empty();
    if (scripted) {
        // The virtual clock is installed before the rest of the session is built, so the parts
        // created later start on scripted time.
        session->virtualClock_ =
            &engine::timeAndChance().useManualClock(options.clock ? double(*options.clock) : engine::clockNow());
    }
    if (options.seed) engine::random().seed(*options.seed);
    // Played by hand with nowhere to show it, the game would play on the real store unseen.
    if (!scripted && !options.headless && !engine::displayAvailable()) {
        std::fprintf(stderr,
                     "hairball: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set): start it from a "
                     "desktop session, or say --headless to play without a window\n");
        return nullptr;
    }

    if (options.demo) {
        session->demoFolder_ = engine::makeTemporaryFolder("hairball-demo");
        if (session->demoFolder_.empty()) {
            std::fprintf(stderr, "hairball: cannot make a folder for the demonstration\n");
            return nullptr;
        }
    }
    // Virtual time must not reach the player's own game: a scripted session without --store
    // plays on a store of its own, removed at exit unless --keep asks for it.
    if (scripted && !options.storeGiven) {
        std::string folder;
        if (options.keepStore) {
            // The kept folder is remembered by path alone, while scratchStore_ is an object the
            // session owns, so the temporary folder lasts as long as the session.
            folder = session->keptStoreFolder_ = engine::makeTemporaryFolder("hairball-script");
        } else {
            folder = engine::utf8FromPath(session->scratchStore_.emplace("hairball-script").path());
        }
        if (folder.empty()) {
            std::fprintf(stderr, "hairball: cannot make a folder for the session's store\n");
            return nullptr;
        }
        options.storePath = folder + "/store.sqlite";
    }
    std::error_code error;
    // An absolute path keeps the content reachable whatever the current directory is later. A
    // missing folder is logged below but does not stop the start here.
    const fs::path dataDir = fs::absolute(engine::pathFromUtf8(options.dataDir), error).lexically_normal();
    options.dataDir = engine::utf8FromPath(dataDir);
    if (!fs::is_directory(dataDir, error)) {
        engine::logError("the content folder %s does not exist (see --data)", options.dataDir.c_str());
    } else {
        engine::logInfo("content %s", options.dataDir.c_str());
    }
    // The folder comes first because the lock file and the store are both made in it, and the lock
    // is taken before launch opens the store.
    makeStoreFolder(options.storePath);
    session->alreadyOpen_ = !session->lockStore(options.storePath);
    // launch and the later methods read options_, so every adjustment to the local options must
    // come before this move.
    session->options_ = std::move(options);
    if (!session->launch(wrapStore)) return nullptr;
    *status = 0;
    return session;
}

// Returns false only when another game holds the store. A lock that cannot be made counts as
// success with a warning, so the game stays playable.
bool ProgramSession::lockStore(const std::string& storePath) {
    engine::StoreLock::Outcome outcome = engine::StoreLock::Outcome::Unavailable;
    std::string message;
    // Keeping the lock in a member holds it for the whole session, not just for this call.
    storeLock_ = engine::StoreLock::acquire(storePath, outcome, message);
    switch (outcome) {
        case engine::StoreLock::Outcome::Held: return true;
        case engine::StoreLock::Outcome::HeldElsewhere:
            std::fprintf(stderr, "hairball: the game is already open on %s; this one only says so and ends\n",
                         storePath.c_str());
            engine::logError("%s; this session says so and ends", message.c_str());
            return false;
        case engine::StoreLock::Outcome::Unavailable:
            // No game can write beside a store whose lock file cannot be made: nothing to guard.
            engine::logWarning("%s; the store is not guarded against a second game", message.c_str());
            return true;
    }
    return true;
}

bool ProgramSession::launch(const StoreWrapper& wrapStore) {
    // start has already turned away an unscripted session without a display, so the second
    // condition serves scripts and the demo, which go headless on their own.
    const bool headless = options_.headless || !engine::displayAvailable();
    // A second session must leave the store alone: the game that holds the lock may be writing to
    // it.
    if (!alreadyOpen_) installStore(options_.storePath, wrapStore);

    runtime_ = engine::SdlRuntime::start(headless, HB_APP_ID);
    if (!runtime_) return false;
    engine::SdlVideoOptions video;
    video.headless = headless;
    video.width = options_.width;
    video.height = options_.height;
    if (kDesktopWindow) video.iconPath = options_.dataDir + "/" + kWindowIcon;
    // A scripted session opens where it is told, the same every time.
    if (kDesktopWindow && !headless && !scripted()) {
        video.placement = readWindowPlacement(windowPlacementPath(options_.configFolder));
    }
#ifdef __EMSCRIPTEN__
    // A page sees no system fonts: text without a font of its own uses the content's.
    video.systemFontPath = options_.dataDir + "/" + Common::getDefaultFontPath();
#endif
    render_ = engine::SdlRenderBackend::create(video);
    if (!render_) return false;
    audio_ = engine::SdlAudioBackend::create(headless);
    platform_ = std::make_unique<engine::SdlPlatformBackend>(writableFolderFor(options_.storePath), headless);
    input_ = std::make_unique<engine::SdlInputBackend>(*render_, *platform_);

    director_ = std::make_unique<engine::Director>(*render_, *audio_, *platform_);
    director_->getFileUtils().setWritablePath(platform_->writablePath());
    if (!options_.frameTimesFile.empty()) {
        frameRecorder_ = std::make_unique<FrameRecorder>(director_->getAnimationInterval());
        // A frame times file that cannot be opened ends the start, and the caller gets status 1
        // rather than a run without its measurements.
        if (!frameRecorder_->writeFramesTo(options_.frameTimesFile)) return false;
        director_->setFrameProbe(frameRecorder_.get());
    }
    if (alreadyOpen_) {
        alreadyOpenApp_ = std::make_unique<AlreadyOpenApp>(options_.dataDir);
        director_->setApplication(alreadyOpenApp_.get());
    } else {
        firstScene_ = std::make_unique<FirstScene>(options_.dataDir, options_.gallery);
        // The scene factory below captures this raw pointer, so firstScene_ has to outlive
        // delegate_; the destructor resets them in that order.
        FirstScene* firstScene = firstScene_.get();
        // analytics.jsonl and notifications.jsonl go beside the store.
        delegate_ = std::make_unique<AppDelegate>(
            std::make_unique<platform::desktop::DesktopHost>(platform_->writablePath(), HB_VERSION, options_.languages),
            options_.dataDir, [firstScene] { return firstScene->create(); });
        director_->setApplication(delegate_.get());
    }
    // The application must be set before this call, whichever of the two it is.
    if (!director_->launch()) {
        engine::logError("the game could not start");
        return false;
    }
#ifndef __EMSCRIPTEN__
    // The game's name in the player's language (the view's name is the engine's own); a page
    // keeps its own title.
    constexpr const char* kFallbackTitle = "Hairball";  // when the strings cannot be read
    const std::string name = Common::getStringsText("appName");
    render_->setTitle(name.empty() ? std::string(kFallbackTitle) : name);
#endif
    return true;
}

ProgramSession::~ProgramSession() {
    // The place is read while the window still exists. render_ is null when the start failed
    // before creating it, and a scripted window's place is not the player's choice, so neither is
    // saved.
    if (kDesktopWindow && render_ && !scripted()) {
        if (auto place = render_->placement()) {
            writeWindowPlacement(windowPlacementPath(options_.configFolder), *place);
        }
    }
    // Users go before what they use: the delegate before the scene factory it calls, the director
    // before the frame probe and backends it was given, the input before the renderer and
    // platform, and the SDL runtime after all of them.
    delegate_.reset();
    alreadyOpenApp_.reset();
    firstScene_.reset();
    director_.reset();
    frameRecorder_.reset();
    input_.reset();
    platform_.reset();
    audio_.reset();
    render_.reset();
    runtime_.reset();
    // Members are destroyed after this body, so the store is unset while the lock and any scratch
    // folder still exist.
    engine::setKeyValueStore(nullptr);
}

std::string ProgramSession::frameFigures() const { return frameRecorder_ ? frameRecorder_->describe() : ""; }

int ProgramSession::runScripted(const ScriptParseResult& script) {
    ScriptParseResult commands = script;
    if (options_.demo) {
        // The demo's commands are made here and not in start, because the page count and the
        // game's rules are there only after launch. The script passed in is then ignored.
        commands = parseScript(options_.gallery ? demoScript(demoFolder_, firstScene_ ? firstScene_->pageCount() : 0)
                                                : gameDemoScript(demoFolder_, readGameData().rules.dreamAppearTime));
    }
    ScriptRunner runner(*director_, *virtualClock_, [] { return gameDataToJsonText(readGameData()); });
    runner.setLiveInput(input_.get());
    if (!scriptOutputFolder_.empty()) runner.setOutputFolder(scriptOutputFolder_);
    FrameRecorder* recorder = frameRecorder_.get();
    // The demonstration plays for minutes: each screenshot is told once its file is written.
    DemoProgress progress(options_.demo ? demoFolder_ : std::string(), commands.commands);
    // progress is captured by reference; it lives until this method returns, and the commands run
    // inside run() below. Passing the line number first lets the recorder tie its frames to the
    // command about to run.
    runner.setCommandObserver([recorder, &progress](const ScriptCommand& command) {
        if (recorder) recorder->setScriptLine(command.line);
        progress.beforeCommand(command);
    });
    const ScriptOutcome outcome = runner.run(commands.commands);
    // The background sequence runs even after a failed or interrupted script, before the outcome
    // is reported.
    finish();
    if (outcome.quitEarly) engine::logInfo("the session was ended before its script");
    if (outcome.failedLine != 0) std::fprintf(stderr, "hairball: the script failed at line %d\n", outcome.failedLine);
    // The already open status outranks the script's own result, since the commands ran against the
    // notice and not the game.
    return alreadyOpen_ ? kAlreadyOpenStatus : outcome.status;
}

int ProgramSession::runWindow() {
    // Without a window nobody could read the notice or close it, so the loop is skipped; start has
    // already printed the message to stderr.
    if (alreadyOpen_ && (options_.headless || !engine::displayAvailable())) return kAlreadyOpenStatus;
    const int status = runInteractive(*director_, *input_, [this] { finish(); });
    return alreadyOpen_ ? kAlreadyOpenStatus : status;
}

void ProgramSession::finish() {
    // There is no delegate when the notice application runs, and so no game to send to the
    // background. finishSession itself skips an app that is already there.
    if (delegate_) finishSession(*director_, *delegate_);
}

}  // namespace app

#pragma once
// One run of the game program, from the parsed options to a launched director: the persistent
// store, SDL and its backends, the director, the first scene and the application object. The
// desktop program keeps it on its stack; the browser keeps it for the page's lifetime, because
// its frames come from the page after main has returned.
//
// Members are destroyed in the reverse order of their making, the director before the backends
// it draws and plays through, SDL last.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "programs/desktop/ProgramOptions.h"
#include "programs/desktop/Script.h"
#include "engine/files/TemporaryFolder.h"

namespace engine {
class Director;
class KeyValueStore;
class ManualClock;
class SdlRuntime;
class SdlRenderBackend;
class SdlAudioBackend;
class SdlPlatformBackend;
class SdlInputBackend;
class StoreLock;
}

namespace app {

class AlreadyOpenApp;
class AppDelegate;
class FirstScene;
class FrameRecorder;

// Reads and parses the script file of --script before anything starts; false with the message
// for the program to print when it cannot be read or has a malformed line.
bool loadScript(const std::string& path, ScriptParseResult& script, std::string& message);

class ProgramSession {
public:
    // Wraps the persistent store before it is installed (the browser flushes it to its storage).
    using StoreWrapper = std::function<std::unique_ptr<engine::KeyValueStore>(std::unique_ptr<engine::KeyValueStore>)>;

    // Prepares the options of a scripted session (a store of its own unless one was given, the
    // virtual clock, the demonstration's folder) and then starts everything. Returns null after
    // logging (or printing) why when the game cannot start; *status is the exit status then.
    static std::unique_ptr<ProgramSession> start(ProgramOptions options, const StoreWrapper& wrapStore,
                                                 int* status);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // The exit status of a game that found its store held by another and only said so.
    static constexpr int kAlreadyOpenStatus = 3;

    // Plays the script of --script or the demonstration, then runs the background sequence.
    // Returns the exit status.
    int runScripted(const ScriptParseResult& script);
    // Runs the window until it closes or the game ends (runInteractive). Returns the exit status.
    int runWindow();
    // The background sequence once, unless the app is already there (nothing for a second game).
    void finish();
    // Another game holds the store: this session shows only the notice that says so.
    bool alreadyOpen() const { return alreadyOpen_; }
    // The one folder the script's commands may write into (ScriptRunner::setOutputFolder).
    void confineScriptOutput(std::string folder) { scriptOutputFolder_ = std::move(folder); }
    bool scripted() const { return virtualClock_ != nullptr; }

    engine::Director& director() { return *director_; }
    engine::SdlInputBackend& input() { return *input_; }
    engine::SdlRenderBackend& render() { return *render_; }
    // The game's application object (only when !alreadyOpen()).
    AppDelegate& delegate() { return *delegate_; }
    const ProgramOptions& options() const { return options_; }
    // The demonstration's screenshot folder (empty without --demo).
    const std::string& demoFolder() const { return demoFolder_; }
    // The scripted session's own store folder when --keep keeps it (empty otherwise).
    const std::string& keptStoreFolder() const { return keptStoreFolder_; }
    // With --frame-times: the frame and memory figures so far (FrameRecorder::describe);
    // empty otherwise.
    std::string frameFigures() const;

private:
    ProgramSession() = default;
    // Takes the store's lock for the session; false when another game holds it.
    bool lockStore(const std::string& storePath);
    bool launch(const StoreWrapper& wrapStore);

    ProgramOptions options_;
    std::string demoFolder_;
    std::optional<engine::TemporaryFolder> scratchStore_;  // removed after the store is closed
    std::string keptStoreFolder_;
    std::string scriptOutputFolder_;
    engine::ManualClock* virtualClock_ = nullptr;
    // Held until the session's store is closed (members go after the destructor's body).
    std::unique_ptr<engine::StoreLock> storeLock_;
    bool alreadyOpen_ = false;
    std::unique_ptr<engine::SdlRuntime> runtime_;
    std::unique_ptr<engine::SdlRenderBackend> render_;
    std::unique_ptr<engine::SdlAudioBackend> audio_;
    std::unique_ptr<engine::SdlPlatformBackend> platform_;
    std::unique_ptr<engine::SdlInputBackend> input_;
    std::unique_ptr<FrameRecorder> frameRecorder_;  // outlives the director it listens to
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<FirstScene> firstScene_;
    std::unique_ptr<AppDelegate> delegate_;
    std::unique_ptr<AlreadyOpenApp> alreadyOpenApp_;
};

}  // namespace app

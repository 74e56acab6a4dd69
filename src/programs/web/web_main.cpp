// The game in a web page: the desktop program's session on SDL's browser drivers. Frames come
// from the browser's animation callback, so main sets up and returns, and the session lives on.
// A player's page takes no words; the test page (HB_WEB_ADDRESS_SCRIPTS) takes them from its
// address (address_words.js), and a script from there writes its files into kScratchFolder only.

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "programs/desktop/InputRouter.h"
#include "programs/desktop/MainLoop.h"
#include "programs/desktop/ProgramOptions.h"
#include "programs/desktop/ProgramSession.h"
#include "programs/desktop/Script.h"
#include "programs/web/PageBridge.h"
#include "programs/web/PageContent.h"
#include "programs/web/SaveFile.h"
#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"
#include "engine/director/Director.h"
#include "engine/scene/NodeSearch.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlInputBackend.h"
#include "engine/storage/FlushingKeyValueStore.h"
#include "model/GameData.h"
#include "model/GameDataJson.h"

namespace {

// A frame never claims more than this, so a tab that was throttled does not throw the game forward.
constexpr double kLongestFrame = 0.25;
// The update time the page shows is the mean of this many frames.
constexpr int kTimedFrames = 120;

struct Page {
    std::unique_ptr<app::ProgramSession> session;
    std::vector<engine::InputEvent> inputs;  // reused every frame
    double lastFrame = 0;
    double timedMs = 0;
    int timedCount = 0;
    bool firstFrameShown = false;
};

Page& page() {
    static Page instance;
    return instance;
}

void setVisible(bool visible) {
    app::ProgramSession& session = *page().session;
    if (session.director().isEnded()) return;
    if (!visible && !session.delegate().inBackground()) session.director().enterBackground();
    if (visible && session.delegate().inBackground()) {
        session.director().enterForeground();
        page().lastFrame = engine::steadyNow();
    }
}

void runFrame() {
    Page& state = page();
    app::ProgramSession& session = *state.session;
    state.inputs.clear();
    session.input().pollInput(state.inputs);
    for (const engine::InputEvent& input : state.inputs) {
        // The page's own visibility events drive the lifecycle, and a page cannot be quit.
        if (input.kind == engine::InputKind::EnterBackground || input.kind == engine::InputKind::EnterForeground ||
            input.kind == engine::InputKind::Quit) {
            continue;
        }
        app::routeInput(session.director(), input);
    }
    if (session.director().isEnded()) {
        // The game closed itself (its quit dialog): saved, and no more frames.
        app::finishSession(session.director(), session.delegate());
        emscripten_cancel_main_loop();
        return;
    }
    // Frame deltas on the steady clock, as on the desktop: the date may be set meanwhile.
    const double now = engine::steadyNow();
    const double dt = std::clamp(now - state.lastFrame, 0.0, kLongestFrame);
    state.lastFrame = now;
    if (!session.director().isAnimating()) return;
    session.director().stepFrame(float(dt));
    state.timedMs += (engine::steadyNow() - now) * 1000.0;
    if (++state.timedCount == kTimedFrames) {
        app::web::reportFrameUpdate(state.timedMs / kTimedFrames);
        state.timedMs = 0;
        state.timedCount = 0;
    }
    if (!state.firstFrameShown) {
        state.firstFrameShown = true;
        app::web::reportFirstFrame();
    }
}

std::unique_ptr<engine::KeyValueStore> flushedToThePage(std::unique_ptr<engine::KeyValueStore> store) {
    return std::make_unique<engine::FlushingKeyValueStore>(std::move(store), app::web::flushPersistentFolder);
}

}  // namespace

#ifdef HB_WEB_ADDRESS_SCRIPTS
constexpr bool kAddressWords = true;
#else
constexpr bool kAddressWords = false;
#endif
constexpr const char* kScratchFolder = "/scratch";

// The save as a file at `path` for the page to hand to the player: empty, or why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hb_export_save(const char* path) {
    static std::string message;
    message = app::web::exportSave(path);
    return message.c_str();
}

// Empty when the store file at `path` may replace the save, else why not.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hb_check_save(const char* path) {
    static std::string message;
    message = app::web::unloadableSave(path);
    return message.c_str();
}

// The game record as JSON, for the page's visitor and the browser test.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hb_dump_state() {
    static std::string text;
    text = gameDataToJsonText(readGameData());
    return text.c_str();
}

// Where the first shown node of that name is, as "x y" in design points (origin bottom left), or
// an empty text when none is shown: the browser test aims its clicks with it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* hb_node_centre(const char* name) {
    static std::string text;
    text.clear();
    if (!page().session) return text.c_str();
    engine::Node* node = engine::findTopShownNode(page().session->director().getRunningScene(), name);
    if (node) {
        const engine::Vec2 centre = engine::worldCentreOf(*node);
        text = engine::formatString("%.1f %.1f", double(centre.x), double(centre.y));
    }
    return text.c_str();
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // A player's page takes the browser's languages and nothing else.
    if (!kAddressWords && !(args.empty() || (args.size() == 2 && args[0] == "--languages"))) {
        std::fprintf(stderr, "hairball: a player's page takes no words but the browser's languages\n");
        return 2;
    }
    app::ProgramEnvironment environment;
    environment.xdgDataHome = app::web::kPersistentFolder;
    environment.home = "/";
    environment.defaultDataDir = "/data";
    const app::ProgramOptionsResult parsed = app::parseProgramOptions(args, environment);
    if (!parsed.ok()) {
        std::fprintf(stderr, "hairball: %s\n", parsed.error.c_str());
        return 2;
    }
    app::ScriptParseResult script;
    std::string message;
    if (!parsed.options.scriptFile.empty() && !app::loadScript(parsed.options.scriptFile, script, message)) {
        std::fprintf(stderr, "hairball: %s\n", message.c_str());
        app::web::reportScriptStatus(2, 0);
        return 2;
    }

    int status = 0;
    Page& state = page();
    app::web::unpackPageContent(parsed.options.dataDir);
    state.session = app::ProgramSession::start(parsed.options, flushedToThePage, &status);
    if (!state.session) return status;
    if (state.session->scripted()) {
        state.session->confineScriptOutput(kScratchFolder);
        // Virtual time: the whole session runs now, then the page keeps its last frame.
        const double started = emscripten_get_now();  // real time, for the page's figures only
        status = state.session->runScripted(script);
        app::web::reportScriptStatus(status, emscripten_get_now() - started);
        return status;
    }
    app::web::onPageVisibility(setVisible);
    state.lastFrame = engine::steadyNow();
    emscripten_set_main_loop(runFrame, 0, EM_FALSE);
    return 0;
}

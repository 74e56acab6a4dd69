/*
 * Carries reports between the program and the page's JavaScript. Outward calls set figures on
 * Module.hairball or ask it to flush, so that object must exist before them; inward, the browser's
 * visibility change and pagehide events both end in one stored handler.
 */
#include "programs/web/PageBridge.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

namespace app::web {

namespace {

std::function<void(bool)>& visibilityHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

// The page's side of the reports (page_pre.js made Module.hairball).
EM_JS(void, setScriptStatus, (int status, double milliseconds), {
    Module.hairball.scriptMs = milliseconds;
    Module.hairball.scriptStatus = status;
});
EM_JS(void, setFrameUpdate, (double milliseconds), { Module.hairball.frameUpdateMs = milliseconds; });

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (visibilityHandler()) visibilityHandler()(!event->hidden);
    return EM_FALSE;
}

}  // namespace

void flushPersistentFolder() {
    EM_ASM(Module.hairball.flush(););
}

void onPageVisibility(std::function<void(bool visible)> changed) {
    // Replaces any earlier handler; it is stored before the browser can call back.
    visibilityHandler() = std::move(changed);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
    // Closing or leaving the page may come without a visibility change first.
    EM_ASM(addEventListener('pagehide', function() { Module._hb_page_hidden(); }););
}

void reportFirstFrame() {
    // Only the first call leaves its time; later ones find it set.
    EM_ASM(if (Module.hairball.firstFrameMs === undefined) Module.hairball.firstFrameMs = performance.now(););
}

void reportScriptStatus(int status, double milliseconds) {
    setScriptStatus(status, milliseconds);
}

void reportFrameUpdate(double milliseconds) {
    setFrameUpdate(milliseconds);
}

}  // namespace app::web

// Called from JavaScript alone: extern "C" keeps the name plain, and EMSCRIPTEN_KEEPALIVE stops
// the linker dropping it.
extern "C" EMSCRIPTEN_KEEPALIVE void hb_page_hidden() {
    if (app::web::visibilityHandler()) app::web::visibilityHandler()(false);
}

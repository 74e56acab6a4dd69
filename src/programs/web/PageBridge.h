#pragma once
// What the game program says to its web page and hears from it: the one place that knows the
// page's JavaScript side (page_pre.js).
//
// The page keeps the persistent folder (emscripten's IndexedDB file system, read in before main
// runs) and copies it back to IndexedDB when asked; calls made while a copy runs are folded into
// one more copy after it. The page also holds the figures a test reads off it.

#include <functional>

namespace app::web {

// The persistent folder; the store lives below it.
inline constexpr const char* kPersistentFolder = "/save";

// Starts copying the persistent folder to the browser's storage.
void flushPersistentFolder();

// Hiding the page (switching tabs, locking the phone, closing it) and showing it again. The page
// stops its animation frames while hidden, so these are called from the browser's own events.
void onPageVisibility(std::function<void(bool visible)> changed);

// Figures and results the page exposes as Module.hairball for its visitor and the browser test.
void reportFirstFrame();
// The session's exit status and how long its frames took in real time.
void reportScriptStatus(int status, double milliseconds);
void reportFrameUpdate(double milliseconds);

}  // namespace app::web

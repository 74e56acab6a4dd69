/*
 * Takes the Android activity's callbacks and forwards those the game acts on. Creation and
 * destruction go out as a custom event through the director's dispatcher, and a yes/no dialog's
 * answer goes to CommonAndroid. The remaining lifecycle callbacks do nothing beyond the trace
 * macro, and ad messages are ignored.
 */
#include "app/ActivityNatives.h"

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "platform/CommonAndroid.h"

namespace app {

namespace {

void dispatchLifecycle(const char* state) {
    engine::Director* director = engine::Director::getInstance();
    // A callback can arrive before the director exists; its event is then dropped with a warning,
    // not kept for later.
    if (!director) {
        engine::logWarning("activity %s before the engine runs: not dispatched", state);
        return;
    }
    // Both states share one event name, so a listener tells them apart by the text sent along.
    director->getEventDispatcher().dispatchCustomEvent(Common::getOnActivityLifecycleEventName(), state);
}

}  // namespace

void nativeOnActivityCreated() {
    HB_TRACE_FUNCTION();
    dispatchLifecycle("onCreated");
}

void nativeOnActivityDestroyed() {
    HB_TRACE_FUNCTION();
    dispatchLifecycle("onDestroyed");
}

void nativeOnActivityPaused() { HB_TRACE_FUNCTION(); }
void nativeOnActivityResumed() { HB_TRACE_FUNCTION(); }
void nativeOnActivityStarted() { HB_TRACE_FUNCTION(); }
void nativeOnActivityStopped() { HB_TRACE_FUNCTION(); }
void nativeOnActivitySaveInstanceState() { HB_TRACE_FUNCTION(); }
void nativeOnActivityResult() { HB_TRACE_FUNCTION(); }

void nativeOnYesNoDialogCallback(std::string_view answer) {
    HB_TRACE_FUNCTION();
    CommonAndroid::onYesNoDialogAnswer(answer);
}

void receiveAdMessage(std::string_view, std::string_view) {}

}  // namespace app

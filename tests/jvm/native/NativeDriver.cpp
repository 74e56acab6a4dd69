// Test-only natives of app.hairball.test.NativeDriver: they drive the game's side of the
// bridge from a JVM test. Built only into the test copy of the JNI library.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/event/EventDispatcher.h"
#include "engine/headless/Driver.h"
#include "engine/headless/LogCapture.h"
#include "engine/scene/Scene.h"
#include "platform/Host.h"
#include "platform/LocalNotification.h"
#include "platform/SNSLauncher.h"
#include "platform/android/JniEnvironment.h"
#include "reward/Zevmanager.h"

namespace {

using platform::android::fromJavaString;

// One engine run and everything recorded from it. Members are built in the order they are declared
// and destroyed in reverse, so log is there before driver starts and is still there while driver
// shuts down. The two lists only grow; they become empty again only when a new World takes the
// place of this one.
struct World {
    engine::headless::LogCapture log;
    engine::headless::Driver driver;
    std::vector<std::string> lifecycle;
    std::vector<std::string> answers;
};

// Holds null until startEngine and again after stopEngine, so a native that reads world()-> must
// run between the two. It returns a reference to the pointer itself, which lets those two natives
// replace or reset it.
std::unique_ptr<World>& world() {
    static std::unique_ptr<World> instance;
    return instance;
}

// Every list that goes back to Java is joined here. The comma is added only once text is
// non-empty: no parts give an empty string, and "a" and "b" give "a,b". Parts are not escaped, so
// one that contains a comma reads as two on the Java side. release() hands the reference over as
// the native's return value.
jstring joined(JNIEnv* env, const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : ",") + part;
    return platform::android::toJavaString(env, text).release();
}

// A null Java string stays a null C text, as a caller of SNSLauncher could pass one.
struct OptionalText {
    // The text is copied into value, so the pointer from get() is good only while this object
    // lives. An empty Java string gives a pointer to an empty C text, which is distinct from null.
    OptionalText(JNIEnv* env, jstring text) : isNull(text == nullptr), value(fromJavaString(env, text)) {}
    const char* get() const { return isNull ? nullptr : value.c_str(); }
    bool isNull;
    std::string value;
};

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_startEngine(JNIEnv*, jclass) {
    engine::setLogLevel(engine::LogLevel::Debug);
    // The new World is built before the assignment destroys an earlier one, so on a second start
    // both exist for a moment.
    world() = std::make_unique<World>();
    World& w = *world();
    w.driver.runScene(engine::Scene::create());
    // The listener is added after runScene, so lifecycle holds only events sent from here on. It
    // keeps a reference to the World on the heap, whose address stays the same until world() is
    // reset or replaced.
    w.driver.director().getEventDispatcher().addCustomEventListener(
        Common::getOnActivityLifecycleEventName(),
        [&w](engine::EventCustom* event) { w.lifecycle.push_back(event->getData()); });
}

// Drops the driver and all that was recorded. A second call does nothing, because resetting a null
// pointer has no effect.
JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_stopEngine(JNIEnv*, jclass) { world().reset(); }

// Reading does not clear the list: each call returns all events since startEngine.
JNIEXPORT jstring JNICALL Java_app_hairball_test_NativeDriver_lifecycleEvents(JNIEnv* env, jclass) {
    return joined(env, world()->lifecycle);
}

JNIEXPORT jboolean JNICALL Java_app_hairball_test_NativeDriver_logContains(JNIEnv* env, jclass, jstring fragment) {
    return world()->log.contains(fromJavaString(env, fragment)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_clearLog(JNIEnv*, jclass) { world()->log.clear(); }

JNIEXPORT jboolean JNICALL Java_app_hairball_test_NativeDriver_isTablet(JNIEnv*, jclass) {
    return Common::isTablet() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jstring JNICALL Java_app_hairball_test_NativeDriver_appVersion(JNIEnv* env, jclass) {
    return platform::android::toJavaString(env, Common::getAppVersion()).release();
}

// The host's language tags, joined by "|".
JNIEXPORT jstring JNICALL Java_app_hairball_test_NativeDriver_languageTags(JNIEnv* env, jclass) {
    return joined(env, platform::host().getPreferredLanguages());
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_showYesNoDialog(JNIEnv* env, jclass, jstring title,
                                                                          jstring message, jstring positive,
                                                                          jstring negative, jint tag) {
    // The callback copies tag and looks up the World when it is called, instead of holding on to
    // one. The answer therefore lands in the World that exists at that moment, and there must be
    // one. An answer "x" to tag 3 is stored as "3:x", which lets a test with several dialogs tell
    // them apart.
    Common::showYesNoDialog(fromJavaString(env, title), fromJavaString(env, message), fromJavaString(env, positive),
                            fromJavaString(env, negative), [tag](const std::string& answer) {
                                world()->answers.push_back(std::to_string(tag) + ":" + answer);
                            });
}

JNIEXPORT jstring JNICALL Java_app_hairball_test_NativeDriver_answers(JNIEnv* env, jclass) {
    return joined(env, world()->answers);
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_sendScreen(JNIEnv* env, jclass, jstring name) {
    platform::host().sendScreen(fromJavaString(env, name));
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_sendEvent(JNIEnv* env, jclass, jstring category,
                                                                    jstring action, jstring label, jint value) {
    platform::host().sendEvent(fromJavaString(env, category), fromJavaString(env, action), fromJavaString(env, label),
                               value);
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_launchTwitter(JNIEnv* env, jclass, jstring a, jstring b,
                                                                        jstring c) {
    // These objects must stay in scope for the whole call, since the launcher receives bare
    // pointers into them. The result callback is empty, so Java learns nothing here about success.
    const OptionalText ta(env, a), tb(env, b), tc(env, c);
    SNSLauncher::launchTwitter(ta.get(), tb.get(), tc.get(), [](bool) {});
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_launchFacebook(JNIEnv* env, jclass, jstring a, jstring b,
                                                                         jstring c) {
    const OptionalText ta(env, a), tb(env, b), tc(env, c);
    SNSLauncher::launchFacebook(ta.get(), tb.get(), tc.get(), [](bool) {});
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_scheduleNotification(JNIEnv* env, jclass, jint id,
                                                                               jint delay, jstring message) {
    // Java chooses id, delay and message; the last argument is the same for every notification
    // scheduled from here.
    LocalNotification::schedule(id, delay, fromJavaString(env, message), 2);
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_cancelNotification(JNIEnv*, jclass, jint id) {
    LocalNotification::cancel(id);
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_cancelAllNotifications(JNIEnv*, jclass) {
    LocalNotification::cancelAll();
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_initJni(JNIEnv*, jclass) {
    Zevmanager::getInstance()->initJni();
}

JNIEXPORT void JNICALL Java_app_hairball_test_NativeDriver_callPublisher(JNIEnv* env, jclass, jstring command) {
    Zevmanager::getInstance()->ZevManagerCallJni(fromJavaString(env, command));
}

JNIEXPORT jboolean JNICALL Java_app_hairball_test_NativeDriver_moreGamesShown(JNIEnv*, jclass) {
    return Zevmanager::getInstance()->isShowMoreGames() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_app_hairball_test_NativeDriver_ownQuitDialog(JNIEnv*, jclass) {
    return Zevmanager::getInstance()->isOwnQuitDialog() ? JNI_TRUE : JNI_FALSE;
}

// Asks the director of the current World, so a test has to call this before stopEngine, which
// destroys that director.
JNIEXPORT jboolean JNICALL Java_app_hairball_test_NativeDriver_engineEnded(JNIEnv*, jclass) {
    return world()->driver.director().isEnded() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

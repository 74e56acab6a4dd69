// The natives the app's activity and the publisher's class call, with their JNI names. The
// activity calls them on the engine's thread.
#include <jni.h>

#include <memory>

#include "app/ActivityNatives.h"
#include "platform/PublisherBridge.h"
#include "platform/android/JniEnvironment.h"
#include "platform/android/JniHost.h"

using platform::android::fromJavaString;

extern "C" {

// The VM runs this when it loads the library. The VM pointer is stored before the host is
// installed because JniHost needs it for its calls, through currentEnv(). The returned value tells
// the VM which JNI version the library expects; it matches the one currentEnv() asks for.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    platform::android::setJavaVM(vm);
    platform::setHost(std::make_unique<platform::android::JniHost>());
    return JNI_VERSION_1_6;
}

// The VM finds a native by its exported name: Java_, the package and class with underscores for
// dots, then the method, here app.hairball.AppActivity.nativeOnActivityCreated. Renaming one side
// alone breaks the link. The jclass parameter means the Java method is static.
JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityCreated(JNIEnv*, jclass) {
    app::nativeOnActivityCreated();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityDestroyed(JNIEnv*, jclass) {
    app::nativeOnActivityDestroyed();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityPaused(JNIEnv*, jclass) {
    app::nativeOnActivityPaused();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityResumed(JNIEnv*, jclass) {
    app::nativeOnActivityResumed();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityStarted(JNIEnv*, jclass) {
    app::nativeOnActivityStarted();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityStopped(JNIEnv*, jclass) {
    app::nativeOnActivityStopped();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivitySaveInstanceState(JNIEnv*, jclass) {
    app::nativeOnActivitySaveInstanceState();
}

// Only the fact that a result arrived is passed on; no request code or data comes with it.
JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnActivityResult(JNIEnv*, jclass) {
    app::nativeOnActivityResult();
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_nativeOnYesNoDialogCallback(JNIEnv* env, jclass,
                                                                                jstring answer) {
    // A null answer, or one that cannot be converted, arrives as an empty text.
    app::nativeOnYesNoDialogCallback(fromJavaString(env, answer));
}

JNIEXPORT void JNICALL Java_app_hairball_AppActivity_receiveAdMessage(JNIEnv* env, jclass, jstring type,
                                                                     jstring message) {
    app::receiveAdMessage(fromJavaString(env, type), fromJavaString(env, message));
}

// Belongs to the publisher's class rather than the activity, hence the different name prefix.
JNIEXPORT void JNICALL Java_jp_co_vorna_moskel_FenwaMainActivity_ZevCallC(JNIEnv*, jclass, jint code) {
    platform::ZevCallC(static_cast<int>(code));
}

}  // extern "C"

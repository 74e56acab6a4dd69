/*
 * Turns each host request into a JNI call and falls back to defaults when Java cannot answer.
 * Requests to the activity go through callActivity(), which does the lookups and the final
 * exception check, while a lambda converts the arguments and makes the call. Queries set their
 * result to the default first and let the lambda overwrite it, so a skipped or throwing call
 * leaves the default. Publisher commands take their own path, with a static method and no activity
 * object.
 */
#include "platform/android/JniHost.h"

#include "engine/base/Log.h"
#include "platform/android/JniEnvironment.h"

namespace platform::android {

namespace {

using engine::printfLength;

// FindClass wants slashes in place of the dots of the Java name.
constexpr const char* kActivityClass = "app/hairball/AppActivity";
constexpr const char* kPublisherClass = "jp/co/vorna/moskel/FenwaMainActivity";
// Four String parameters and a void result, the shape that showYesNoDialog and launchSNS share.
constexpr const char* kStringArgs4 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// Looks up the activity and its method, then runs call(env, activity, method). False when a
// lookup failed or the call threw (each logged and cleared).
template <typename Call>
bool callActivity(const char* method, const char* signature, Call&& call) {
    JNIEnv* env = currentEnv();
    if (!env) return false;
    // The class and the method ids are looked up on each call, so no global reference has to be
    // kept alive between calls.
    LocalRef<jclass> activityClass(env, env->FindClass(kActivityClass));
    if (clearPendingException(env, kActivityClass) || !activityClass) return false;
    const jmethodID getter = env->GetStaticMethodID(activityClass.get(), "getActivityObject", "()Ljava/lang/Object;");
    if (clearPendingException(env, "getActivityObject lookup") || !getter) return false;
    LocalRef<jobject> activity(env, env->CallStaticObjectMethod(activityClass.get(), getter));
    if (clearPendingException(env, "getActivityObject") || !activity) {
        engine::logWarning("JNI: no activity object for %s", method);
        return false;
    }
    // getActivityObject() is declared to return a plain Object, so the method is looked up on the
    // object's actual class.
    LocalRef<jclass> objectClass(env, env->GetObjectClass(activity.get()));
    const jmethodID id = env->GetMethodID(objectClass.get(), method, signature);
    if (clearPendingException(env, method) || !id) return false;
    call(env, activity.get(), id);
    // The lambda may leave an exception pending; it is cleared here, after the lambda's local
    // references are gone. That order works because DeleteLocalRef is one of the few JNI functions
    // allowed while an exception is pending.
    return !clearPendingException(env, method);
}

// Four texts to one void method of the activity.
void callWithTexts(const char* method, std::string_view a, std::string_view b, std::string_view c,
                   std::string_view d) {
    callActivity(method, kStringArgs4, [&](JNIEnv* env, jobject activity, jmethodID id) {
        // The references live until the end of the lambda, so they outlast the call. A text that
        // cannot be converted is passed to Java as null.
        const LocalRef<jstring> ja = toJavaString(env, a), jb = toJavaString(env, b), jc = toJavaString(env, c),
                                jd = toJavaString(env, d);
        env->CallVoidMethod(activity, id, ja.get(), jb.get(), jc.get(), jd.get());
    });
}

}  // namespace

bool JniHost::isPhone() {
    bool phone = true;
    callActivity("isPhone", "()Z", [&](JNIEnv* env, jobject activity, jmethodID id) {
        const jboolean answer = env->CallBooleanMethod(activity, id);
        // After a throw the returned value means nothing, so phone keeps its default of true;
        // callActivity() then logs and clears the exception.
        if (!env->ExceptionCheck()) phone = answer == JNI_TRUE;
    });
    return phone;
}

std::string JniHost::getVersionName() {
    std::string version = "1.0.0";
    callActivity("getVersionName", "()Ljava/lang/String;", [&](JNIEnv* env, jobject activity, jmethodID id) {
        LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(activity, id)));
        // The check also keeps fromJavaString() from making JNI calls with an exception pending. A
        // null answer gives an empty version, not "1.0.0".
        if (!env->ExceptionCheck()) version = fromJavaString(env, text.get());
    });
    return version;
}

std::vector<std::string> JniHost::getPreferredLanguages() {
    std::vector<std::string> tags;
    callActivity("getLanguageTag", "()Ljava/lang/String;", [&](JNIEnv* env, jobject activity, jmethodID id) {
        LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(activity, id)));
        // The list has at most one entry, as the activity is asked for a single tag; a null answer
        // leaves it empty.
        if (!env->ExceptionCheck() && text.get()) tags.push_back(fromJavaString(env, text.get()));
    });
    return tags;
}

void JniHost::showYesNoDialog(std::string_view title, std::string_view message, std::string_view positive,
                              std::string_view negative) {
    callWithTexts("showYesNoDialog", title, message, positive, negative);
}

void JniHost::sendScreen(std::string_view name) {
    callActivity("sendScreen", "(Ljava/lang/String;)V", [&](JNIEnv* env, jobject activity, jmethodID id) {
        const LocalRef<jstring> jname = toJavaString(env, name);
        env->CallVoidMethod(activity, id, jname.get());
    });
}

void JniHost::sendEvent(std::string_view category, std::string_view action, std::string_view label, int value) {
    callActivity("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                 [&](JNIEnv* env, jobject activity, jmethodID id) {
                     const LocalRef<jstring> jc = toJavaString(env, category), ja = toJavaString(env, action),
                                             jl = toJavaString(env, label);
                     env->CallVoidMethod(activity, id, jc.get(), ja.get(), jl.get(), static_cast<jint>(value));
                 });
}

void JniHost::launchSNS(std::string_view service, std::string_view text, std::string_view text2,
                        std::string_view text3) {
    callWithTexts("launchSNS", service, text, text2, text3);
}

void JniHost::sendLocalNotification(int id, int delaySeconds, std::string_view title, std::string_view message) {
    // II covers id and delaySeconds, in that order; swapping the two arguments would still
    // compile.
    callActivity("sendLocalNotification", "(IILjava/lang/String;Ljava/lang/String;)V",
                 [&](JNIEnv* env, jobject activity, jmethodID method) {
                     const LocalRef<jstring> jt = toJavaString(env, title), jm = toJavaString(env, message);
                     env->CallVoidMethod(activity, method, static_cast<jint>(id), static_cast<jint>(delaySeconds),
                                         jt.get(), jm.get());
                 });
}

void JniHost::cancelLocalNotification(int id) {
    callActivity("cancelLocalNotification", "(I)V", [&](JNIEnv* env, jobject activity, jmethodID method) {
        env->CallVoidMethod(activity, method, static_cast<jint>(id));
    });
}

void JniHost::cancelAllLocalNotification() {
    callActivity("cancelAllLocalNotification", "()V",
                 [](JNIEnv* env, jobject activity, jmethodID method) { env->CallVoidMethod(activity, method); });
}

void JniHost::callPublisher(std::string_view command) {
    JNIEnv* env = currentEnv();
    // Reports the steps before the call; an exception from ZevCallJava itself is only logged by
    // the check at the end.
    const auto failed = [&] {
        engine::logWarning("Zev ------ C++ call java %.*s faild!", printfLength(command), command.data());
    };
    if (!env) return failed();
    LocalRef<jclass> publisher(env, env->FindClass(kPublisherClass));
    if (clearPendingException(env, kPublisherClass) || !publisher) return failed();
    const jmethodID call = env->GetStaticMethodID(publisher.get(), "ZevCallJava", "(Ljava/lang/String;)V");
    if (clearPendingException(env, "ZevCallJava lookup") || !call) return failed();
    engine::logInfo("Zev ------ C++ call java %.*s", printfLength(command), command.data());
    const LocalRef<jstring> jcommand = toJavaString(env, command);
    env->CallStaticVoidMethod(publisher.get(), call, jcommand.get());
    clearPendingException(env, "ZevCallJava");
}

}  // namespace platform::android

/*
 * Gives C++ code the JNI environment of its thread, converts text both ways and clears Java
 * exceptions. setJavaVM() has to run first, since currentEnv() works from the stored pointer. The
 * text converters check for pending exceptions through clearPendingException(), which in turn uses
 * fromJavaString() to describe what was thrown.
 */
#include "platform/android/JniEnvironment.h"

#include "engine/base/Log.h"

namespace platform::android {

namespace {

using engine::printfLength;

JavaVM*& javaVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

// Java's own UTF-8 coder: JNI's "modified UTF-8" differs for NUL and characters past U+FFFF.
constexpr const char* kCharset = "UTF-8";

}  // namespace

void setJavaVM(JavaVM* vm) { javaVM() = vm; }

JNIEnv* currentEnv() {
    JavaVM* vm = javaVM();
    if (!vm) {
        engine::logError("JNI: no Java VM (the library was not loaded by one)");
        return nullptr;
    }
    void* env = nullptr;
    const jint state = vm->GetEnv(&env, JNI_VERSION_1_6);
    // A thread the VM does not know is attached here and stays attached, so its later calls get
    // their environment straight from GetEnv.
    if (state == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            engine::logError("JNI: cannot attach this thread to the Java VM");
            return nullptr;
        }
    } else if (state != JNI_OK) {
        engine::logError("JNI: no environment for this thread (%d)", static_cast<int>(state));
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool clearPendingException(JNIEnv* env, std::string_view what) {
    if (!env->ExceptionCheck()) return false;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    // Most JNI functions must not be called while an exception is pending, so the throwable is
    // saved first and the exception cleared before toString() is looked up.
    env->ExceptionClear();
    // Stays as the log text if toString() cannot be found, throws or returns null.
    std::string description = "an exception";
    LocalRef<jclass> throwableClass(env, env->FindClass("java/lang/Throwable"));
    if (throwableClass) {
        const jmethodID toString = env->GetMethodID(throwableClass.get(), "toString", "()Ljava/lang/String;");
        if (toString) {
            LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), toString)));
            if (!env->ExceptionCheck() && text) description = fromJavaString(env, text.get());
        }
    }
    env->ExceptionClear();  // anything thrown while describing it
    engine::logWarning("JNI: %.*s threw %s; cleared", printfLength(what), what.data(), description.c_str());
    return true;
}

LocalRef<jstring> toJavaString(JNIEnv* env, std::string_view text) {
    LocalRef<jstring> none(env, nullptr);
    const auto size = static_cast<jsize>(text.size());
    // The text goes over as bytes because NewStringUTF expects modified UTF-8 ending in a zero
    // byte. The cat face U+1F431 takes four bytes in UTF-8 but six in the modified form. Empty
    // text gives an empty Java string, not null.
    LocalRef<jbyteArray> bytes(env, env->NewByteArray(size));
    LocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
    LocalRef<jstring> charset(env, env->NewStringUTF(kCharset));
    if (clearPendingException(env, "making a Java string") || !bytes || !stringClass || !charset) return none;
    env->SetByteArrayRegion(bytes.get(), 0, size, reinterpret_cast<const jbyte*>(text.data()));
    // "<init>" is JNI's name for a constructor; the signature picks the one taking the bytes and a
    // charset name.
    const jmethodID init = env->GetMethodID(stringClass.get(), "<init>", "([BLjava/lang/String;)V");
    if (clearPendingException(env, "String(byte[], String)") || !init) return none;
    LocalRef<jstring> result(env, static_cast<jstring>(env->NewObject(stringClass.get(), init, bytes.get(),
                                                                      charset.get())));
    if (clearPendingException(env, "String(byte[], String)")) return none;
    return result;
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return {};
    LocalRef<jclass> stringClass(env, env->GetObjectClass(text));
    LocalRef<jstring> charset(env, env->NewStringUTF(kCharset));
    const jmethodID getBytes = env->GetMethodID(stringClass.get(), "getBytes", "(Ljava/lang/String;)[B");
    if (clearPendingException(env, "String.getBytes") || !getBytes || !charset) return {};
    LocalRef<jbyteArray> bytes(env, static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset.get())));
    if (clearPendingException(env, "String.getBytes") || !bytes) return {};
    // The array length counts bytes, not characters: "é" is one Java char but gives a string of
    // size 2.
    std::string result(static_cast<std::size_t>(env->GetArrayLength(bytes.get())), '\0');
    env->GetByteArrayRegion(bytes.get(), 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

}  // namespace platform::android

#pragma once
// The Java VM the library was loaded into, and the small tools every JNI call needs.
//
// JNI_OnLoad keeps the VM; each call from C++ then gets the environment of the calling thread
// (attaching a thread the VM does not know yet). Local references are owned by LocalRef and
// deleted when it goes, so a call leaves no reference behind. A Java exception is never left
// pending (the next JNI call would abort the VM): clearPendingException logs and clears it.

#include <jni.h>

#include <string>
#include <string_view>
#include <utility>

namespace platform::android {

void setJavaVM(JavaVM* vm);
// The environment of the calling thread; null (logged) before JNI_OnLoad or when attaching fails.
JNIEnv* currentEnv();

// True when an exception was pending; it is logged with `what` (the call that threw) and cleared.
bool clearPendingException(JNIEnv* env, std::string_view what);

// Owns one local reference.
template <typename T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    T get() const { return ref_; }
    // Hands the reference to the caller (a native's return value).
    T release() { return std::exchange(ref_, nullptr); }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

// UTF-8 text to a Java string (null, with the exception cleared, when Java cannot make it).
LocalRef<jstring> toJavaString(JNIEnv* env, std::string_view text);
// A Java string as UTF-8; a null string is empty.
std::string fromJavaString(JNIEnv* env, jstring text);

}  // namespace platform::android

#pragma once
// Reference counting for scene-graph objects (nodes, actions, listeners, touches).
//
// An object starts with one reference. `autorelease()` hands that reference to the
// autorelease pool, which gives it up when the director finishes a frame (or when
// drainAutoreleasePool() is called), so a freshly created object lives at least until the end
// of the current frame and after that only as long as someone retains it. A parent retains
// its children; the action manager retains the targets of running actions; the dispatcher
// retains listeners. A plain pointer is a non-owning handle that stays valid while the object
// lives; code that must keep an object alive holds a RefPtr.
//
// The create-and-initialise pattern: `Foo::create(...)` constructs, calls an init function and
// returns the autoreleased object, or null (after deleting it) when initialisation failed.

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Gives the creation reference to the autorelease pool; returns this.
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    std::uint32_t referenceCount_ = 1;
};

// Releases every object handed to the pool since the last drain. The director calls it at the
// end of each frame; tests without frames may call it themselves.
void drainAutoreleasePool();
// How many objects wait in the pool (for tests).
std::size_t autoreleasePoolSize();

// Finishes `create`: autoreleases `object` when `initialised`, otherwise deletes it.
template <typename T>
T* autoreleaseIf(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// An owning handle: retains what it points to.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object) { if (object_) object_->retain(); }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { if (object_) object_->release(); }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    void reset(T* object = nullptr) { *this = RefPtr(object); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& o) const { return object_ == o.object_; }
    bool operator==(const T* o) const { return object_ == o; }

private:
    T* object_ = nullptr;
};

}  // namespace engine

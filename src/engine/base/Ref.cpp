#include "engine/base/Ref.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {

// The pool is the one piece of process state of the scene graph; it empties itself when the
// program ends so nothing created without a director is left behind.
class AutoreleasePool {
public:
    ~AutoreleasePool() { drain(); }
    void add(Ref* object) { objects_.push_back(object); }
    void drain() {
        // Releasing may autorelease more (a destructor creating objects), so loop.
        while (!objects_.empty()) {
            std::vector<Ref*> batch;
            batch.swap(objects_);
            for (Ref* object : batch) object->release();
        }
    }
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

AutoreleasePool& pool() {
    static AutoreleasePool instance;
    return instance;
}

}  // namespace

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a destroyed object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a destroyed object");
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    pool().add(this);
    return this;
}

void drainAutoreleasePool() { pool().drain(); }

std::size_t autoreleasePoolSize() { return pool().size(); }

}  // namespace engine

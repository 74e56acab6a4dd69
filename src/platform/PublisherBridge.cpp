/*
 * Sends command words to the publisher through the current host and hands returning codes to one
 * registered target.
 */
#include "platform/PublisherBridge.h"

#include "engine/base/Log.h"
#include "platform/Host.h"

namespace platform {

namespace {

// Holds a plain pointer without owning it, null until initZevmanager() sets it; ZevCallC() checks
// for that.
PublisherCallbackTarget*& callbackTarget() {
    static PublisherCallbackTarget* target = nullptr;
    return target;
}

}  // namespace

void initZevmanager(PublisherCallbackTarget* target) { callbackTarget() = target; }

void ZevCallJava(std::string_view command) { host().callPublisher(command); }

void ZevCallC(int code) {
    PublisherCallbackTarget* target = callbackTarget();
    if (!target) {
        engine::logWarning("Zev ------ Java call C %d faild!", code);
        return;
    }
    target->JavaCallBack(code);
}

}  // namespace platform

#pragma once
// The publisher's command channel: command words out to the publisher's side of the app,
// numbered callbacks back in.
//
// The reward manager registers itself once (initZevmanager) and from then on receives every
// callback code; a code arriving before that is logged and dropped. The registered target
// lives to the end of the process. Everything runs on the engine's thread.

#include <string_view>

namespace platform {

class PublisherCallbackTarget {
public:
    virtual ~PublisherCallbackTarget() = default;
    virtual void JavaCallBack(int code) = 0;
};

// The target of every later callback; null unregisters (tests only).
void initZevmanager(PublisherCallbackTarget* target);
// Sends one command word ("Start", "ADCat", ...) to the publisher.
void ZevCallJava(std::string_view command);
// A callback code from the publisher.
void ZevCallC(int code);

}  // namespace platform

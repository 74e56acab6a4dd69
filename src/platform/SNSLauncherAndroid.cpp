/*
 * Passes a share request to the host and keeps one completion callback until the game returns to
 * the foreground.
 */
#include "platform/SNSLauncherAndroid.h"

#include <utility>

#include "platform/Host.h"

namespace {

SNSLauncherAndroid::Done& pendingDone() {
    static SNSLauncherAndroid::Done done;
    return done;
}

// Building a string_view from a null pointer is undefined, as it measures the text's length, so
// null becomes an empty view.
std::string_view orEmpty(const char* text) { return text ? std::string_view(text) : std::string_view(); }

}  // namespace

void SNSLauncherAndroid::launch(std::string_view service, const char* text, const char* text2, const char* text3,
                                Done done) {
    pendingDone() = std::move(done);
    platform::host().launchSNS(service, orEmpty(text), orEmpty(text2), orEmpty(text3));
}

void SNSLauncherAndroid::onEnterBackground() {}

void SNSLauncherAndroid::onEnterForeground() {
    // Taken out first: the callback may share again.
    Done done = std::exchange(pendingDone(), nullptr);
    // A return with no launch pending leaves done empty, and calling an empty std::function
    // throws.
    if (done) done(true);
}

void SNSLauncherAndroid::cancelPending() { pendingDone() = nullptr; }

#pragma once
// SNSLauncher: sharing on Twitter and Facebook through the host's sharing screen.
//
// A launch replaces the pending completion callback, which is called with true on the next
// return to the foreground (the host does not report what happened in its screen). A second
// launch before that return drops the first callback uncalled. No screen of the game shares
// yet; the facade stands ready for one.

#include <functional>

class SNSLauncher {
public:
    using Done = std::function<void(bool shared)>;

    // A null text counts as empty.
    static void launchTwitter(const char* text, const char* text2, const char* text3, Done done);
    static void launchFacebook(const char* text, const char* text2, const char* text3, Done done);
    // Captures the screen into "screenshot.png" in the writable folder and shares its full path
    // as the third text; when the capture fails nothing is shared and done is never called.
    static void launchTwitterWithScreenShot(const char* text, const char* text2, Done done);
    static void launchFacebookWithScreenShot(const char* text, const char* text2, Done done);

    static void onEnterBackground();
    // Calls and clears the pending callback, if any.
    static void onEnterForeground();
};

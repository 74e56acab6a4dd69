/*
 * Adds the service name to a share request and passes it to SNSLauncherAndroid, which keeps the
 * completion callback. The screenshot variants first capture the screen, then go through the plain
 * launch with the picture's path as the third text.
 */
#include "platform/SNSLauncher.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "platform/SNSLauncherAndroid.h"

namespace {

constexpr const char* kScreenShotFile = "screenshot.png";

// The capture's full path, or empty when there is no screen to capture.
std::string captureScreenShot() {
    engine::Director* director = engine::Director::getInstance();
    // The null check comes first, so a missing director ends in the same empty path as a failed
    // capture.
    if (!director || !director->captureScreen(kScreenShotFile)) {
        engine::logWarning("SNSLauncher: the screen could not be captured; nothing is shared");
        return {};
    }
    return director->getFileUtils().getWritablePath() + kScreenShotFile;
}

}  // namespace

void SNSLauncher::launchTwitter(const char* text, const char* text2, const char* text3, Done done) {
    SNSLauncherAndroid::launch("twitter", text, text2, text3, std::move(done));
}

void SNSLauncher::launchFacebook(const char* text, const char* text2, const char* text3, Done done) {
    SNSLauncherAndroid::launch("facebook", text, text2, text3, std::move(done));
}

void SNSLauncher::launchTwitterWithScreenShot(const char* text, const char* text2, Done done) {
    const std::string path = captureScreenShot();
    // Without a capture, a callback pending from an earlier launch stays in place. path outlives
    // the call, so the pointer from c_str() is valid throughout it.
    if (!path.empty()) launchTwitter(text, text2, path.c_str(), std::move(done));
}

void SNSLauncher::launchFacebookWithScreenShot(const char* text, const char* text2, Done done) {
    const std::string path = captureScreenShot();
    if (!path.empty()) launchFacebook(text, text2, path.c_str(), std::move(done));
}

void SNSLauncher::onEnterBackground() { SNSLauncherAndroid::onEnterBackground(); }

void SNSLauncher::onEnterForeground() { SNSLauncherAndroid::onEnterForeground(); }

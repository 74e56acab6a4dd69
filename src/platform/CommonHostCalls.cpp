// Common's operations that ask the host; they live with the bridges they forward to.
#include "app/Common.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "platform/CommonAndroid.h"

namespace {

// A missing director and a refused address end in the same warning; the caller learns nothing of
// either.
void openURL(const char* url) {
    engine::Director* director = engine::Director::getInstance();
    if (!director || !director->openURL(url)) engine::logWarning("cannot open %s", url);
}

}  // namespace

// Whatever the host does not call a phone counts as a tablet.
bool Common::isTablet() { return !CommonAndroid::isPhone(); }

std::string Common::getAppVersion() { return CommonAndroid::getAppVersion(); }

void Common::showYesNoDialog(std::string_view title, std::string_view message, std::string_view yes,
                             std::string_view no, YesNoCallback callback) {
    // Goes into the single slot of CommonAndroid, so it replaces a callback still waiting there.
    CommonAndroid::showYesNoDialog(title, message, yes, no, std::move(callback));
}

void Common::openAppPageURL() { openURL(getAppPageURL()); }

void Common::openBrindletAppPageURL() { openURL(getBrindletAppPageURL()); }

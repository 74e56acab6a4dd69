/*
 * Passes screens and events straight to the platform host; sending does not depend on setup, whose
 * data is merely stored.
 */
#include "platform/GoogleAnalyticsTracker.h"

#include "platform/Host.h"

namespace {

GoogleAnalyticsData& storedData() {
    static GoogleAnalyticsData data;
    return data;
}

}  // namespace

void GoogleAnalyticsTracker::setup(const GoogleAnalyticsData& data) { storedData() = data; }

// Refers to the stored object itself, so a later setup changes what the caller sees.
const GoogleAnalyticsData& GoogleAnalyticsTracker::data() { return storedData(); }

void GoogleAnalyticsTracker::sendScreen(std::string_view name) { platform::host().sendScreen(name); }

void GoogleAnalyticsTracker::sendEvent(std::string_view category, std::string_view action, std::string_view label,
                                       int value) {
    platform::host().sendEvent(category, action, label, value);
}

#include "programs/desktop/DemoScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace app {

namespace {

// Enough pages to show the range of the content without a screenshot of every layout.
constexpr int kMostPages = 12;

// The longest wait for the first dream the demonstration makes (a new player's comes within two
// minutes; a store brought with --store may be far from its next one).
constexpr double kLongestDreamWait = 150;

}  // namespace

std::string gameDemoScript(const std::string& folder, double dreamAppearTime) {
    std::string script;
    int shot = 0;
    const auto screenshot = [&] { script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), ++shot); };
    script += "# the logo\nwait 0.5\n";
    screenshot();
    script += "# the room with the cat\nwait 1.0\n";
    screenshot();
    if (dreamAppearTime >= 0 && dreamAppearTime <= kLongestDreamWait) {
        // The game scene came at 1 s; its balloon has risen 0.5 s after the appear time and waits 30 s.
        script += "# the cat daydreams\n";
        script += engine::formatString("wait %.2f\n", dreamAppearTime + 1.5);
        screenshot();
        script += "# a tap on the balloon pours out its hairballs\ntap-node balloon_1 if-shown\nwait 2.5\n";
        screenshot();
    }
    script += "# taps on the cat: hairballs on the floor\n";
    for (int i = 0; i < 6; ++i) script += "tap-node tap_area\nwait 0.2\n";
    script += "wait 1.3\n";
    screenshot();
    script += "# strokes over the floor gather them into the counter\n"
              "swipe 60 420 660 420 0.6\nswipe 660 320 60 320 0.6\nswipe 60 220 660 220 0.6\nwait 1.2\n";
    screenshot();
    script += "# three hours away, and back to a room full of hairballs\naway 10800\nwait 11\n";
    screenshot();
    script += "quit\n";
    return script;
}

std::string demoScript(const std::string& folder, int pageCount) {
    const int pages = std::max(pageCount, 1);
    const int shots = std::min(pages, kMostPages);
    std::string script = "# the layouts of the content, from the first page to the last\nwait 0.5\n";
    int page = 0;
    for (int shot = 0; shot < shots; ++shot) {
        // Evenly spaced pages, the first and the last among them.
        const int target = shots > 1 ? int(std::lround(double(shot) * (pages - 1) / (shots - 1))) : 0;
        for (; page < target; ++page) {
            // Both ways of turning a page: a swipe to the left, a tap on the right half.
            script += page % 2 == 0 ? "swipe 600 640 120 640 0.2\n" : "tap 600 640\n";
        }
        script += "wait 0.5\n";
        script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), shot + 1);
    }
    script += "# away for a day and back\naway 86400\nwait 0.5\n";
    script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), shots + 1);
    script += "quit\n";
    return script;
}

}  // namespace app

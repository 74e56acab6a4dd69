#include "app/desktop/DemoScript.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace app {

namespace {

// Enough pages to show the range of the content without a screenshot of every layout.
constexpr int kMostPages = 12;

}  // namespace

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

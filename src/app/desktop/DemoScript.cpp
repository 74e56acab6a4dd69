#include "app/desktop/DemoScript.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace app {

namespace {

// Enough pages to show the range of the content without a screenshot of every layout.
constexpr int kMostPages = 12;

}  // namespace

std::string demoScript(const std::string& folder, int pageCount) {
    const int pages = std::max(pageCount, 1);
    const int shots = std::min(pages, kMostPages);
    // Spread the screenshots over all the pages.
    const int stride = std::max(1, pages / shots);
    std::string script = "# the layouts of the content, spread over the pages\nwait 0.5\n";
    for (int shot = 1; shot <= shots; ++shot) {
        for (int turn = 0; shot > 1 && turn < stride; ++turn) {
            // Both ways of turning a page: a swipe to the left, a tap on the right half.
            script += turn % 2 == 0 ? "swipe 600 640 120 640 0.2\n" : "tap 600 640\n";
        }
        script += "wait 0.5\n";
        script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), shot);
    }
    script += "# away for a day and back\naway 86400\nwait 0.5\n";
    script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), shots + 1);
    script += "quit\n";
    return script;
}

}  // namespace app

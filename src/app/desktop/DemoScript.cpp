#include "app/desktop/DemoScript.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace app {

namespace {

// Enough pages to show the range of the content without a screenshot of every layout.
constexpr int kMostPages = 12;

}  // namespace

std::string demoScript(const std::string& folder, int pageCount) {
    const int pages = std::clamp(pageCount, 1, kMostPages);
    std::string script = "# the layouts of the content, a page at a time\nwait 0.5\n";
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            // Alternate the two ways of turning a page: a swipe to the left, a tap on the right.
            script += page % 2 == 0 ? "swipe 600 640 120 640 0.3\n" : "tap 600 640\n";
            script += "wait 0.5\n";
        }
        script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), page);
    }
    script += "# away for a day and back\naway 86400\nwait 0.5\n";
    script += engine::formatString("screenshot %s/%02d.png\n", folder.c_str(), pages + 1);
    script += "quit\n";
    return script;
}

}  // namespace app

#include "support/ContentEngine.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "support/ContentManifest.h"

namespace content_test {
namespace {

engine::headless::DriverOptions contentOptions() {
    engine::headless::DriverOptions options;
    options.searchPaths = {contentDir()};
    return options;
}

}  // namespace

ContentEngineTest::ContentEngineTest() : driver_(contentOptions()) {
    engine::setLogSink([this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) complaints_.emplace_back(message);
    });
}

ContentEngineTest::~ContentEngineTest() { engine::setLogSink({}); }

std::vector<std::string> ContentEngineTest::takeComplaints() {
    std::vector<std::string> out;
    out.swap(complaints_);
    return out;
}

std::vector<std::string> contentFilesUnder(const std::string& folder, const std::string& extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root(contentDir());
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root / folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == extension) {
            out.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace content_test

/*
 * Runs a headless engine that has the built content folder as its one search path, and lets tests
 * ask for the warnings and errors in its log or for a sorted list of content files.
 */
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

ContentEngineTest::ContentEngineTest() : world_(testsupport::TestWorld::headless(contentOptions())) {}

std::vector<std::string> ContentEngineTest::takeComplaints() {
    std::vector<std::string> out;
    for (const auto& entry : world_.log().entries()) {
        if (entry.level == engine::LogLevel::Warning || entry.level == engine::LogLevel::Error) {
            out.push_back(entry.message);
        }
    }
    // Clears the whole log, lower levels included, so the next call returns just the entries
    // logged after this one.
    world_.log().clear();
    return out;
}

std::vector<std::string> contentFilesUnder(const std::string& folder, const std::string& extension) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const fs::path root(contentDir());
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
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

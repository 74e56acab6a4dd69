#pragma once
// A headless engine over the built content folder, recording every warning and error logged
// while a test runs (a layout or table the engine complains about is a content fault).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/headless/Driver.h"
#include "testsupport/TestWorld.h"

namespace content_test {

class ContentEngineTest : public ::testing::Test {
protected:
    ContentEngineTest();

    engine::FileUtils& files() { return world_.driver().director().getFileUtils(); }
    engine::headless::Driver& driver() { return world_.driver(); }
    // Warnings and errors logged since the last call, and forgets them.
    std::vector<std::string> takeComplaints();

private:
    testsupport::TestWorld world_;
};

// All the files below `folder` of the content (relative paths), sorted.
std::vector<std::string> contentFilesUnder(const std::string& folder, const std::string& extension);

}  // namespace content_test

#pragma once
// A content folder for the desktop tests, made fresh in a temporary folder: the layouts of
// tests/sdl/data, pictures drawn here and the system's CJK font at the content's font path.

#include <string>

#include "support/SdlTestSupport.h"

namespace sdltest {

class TestContent {
public:
    TestContent();
    std::string folder() const { return dir_.path().string(); }
    bool ok() const { return ok_; }

private:
    engine::TemporaryFolder dir_{"hb_sdl"};
    bool ok_ = false;
};

}  // namespace sdltest

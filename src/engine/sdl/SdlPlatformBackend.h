#pragma once
// The desktop platform services: opening addresses in the browser, quitting, the data folder.

#include <atomic>
#include <string>

#include "engine/backend/Backend.h"

namespace engine {

class SdlPlatformBackend final : public PlatformBackend {
public:
    // writableFolder is where the application keeps its files; headless runs open no browser.
    SdlPlatformBackend(std::string writableFolder, bool headless);

    bool openURL(const std::string& url) override;
    void requestQuit() override { quitRequested_ = true; }
    std::string writablePath() const override { return writableFolder_; }

    // Read by the main loop once a frame.
    bool quitRequested() const { return quitRequested_; }

private:
    std::string writableFolder_;
    bool headless_;
    std::atomic<bool> quitRequested_{false};
};

}  // namespace engine

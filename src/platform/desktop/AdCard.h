#pragma once
// The publisher simulator's stand-in for an ad: a full-screen card saying what the ad earns the
// player (in the game's language; the command's name is the publisher's, never shown), with a
// countdown and a close button. It ends after its duration (scheduler time, so virtual time in
// scripted sessions) or when closed, removes itself and then calls its end function once.
// Node names: "host_ad_card", "host_ad_countdown", "host_ad_close".

#include <functional>
#include <string>

#include "platform/desktop/HostWidgets.h"

namespace engine {
class Label;
}

namespace platform::desktop {

class AdCard final : public HostScreen {
public:
    static constexpr float kDuration = 3.0f;

    // Null without a running engine.
    static AdCard* create(const std::string& command, std::function<void()> onEnd);
    void update(float dt) override;

private:
    bool initCard(const std::string& command, std::function<void()> onEnd);
    void finish();

    std::function<void()> onEnd_;
    engine::Label* countdown_ = nullptr;  // children
    engine::Node* close_ = nullptr;
    float left_ = kDuration;
    bool finished_ = false;
};

}  // namespace platform::desktop

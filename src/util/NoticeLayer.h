#pragma once
// A notice over the game: the screen dimmed, a panel with a title, a message and one button.
// The button or the back key closes it (then the close callback runs). The game tells the
// player with it what cannot wait for a menu: that saving fails, that it works again, that the
// game is already open in another window. Drawn by the engine like every other screen, so it
// looks the same on every platform.
// Node names: "notice_dialog", "notice_title", "notice_message", "notice_ok".

#include <functional>
#include <string>

#include "util/ModalLayer.h"

namespace util {

class NoticeLayer final : public ModalLayer {
public:
    static NoticeLayer* create(const std::string& title, const std::string& message, const std::string& button,
                               std::function<void()> onClose = {});
    // Creates one and puts it over the running scene; null (logged) when no scene runs.
    static NoticeLayer* showOverRunningScene(const std::string& title, const std::string& message,
                                             const std::string& button, std::function<void()> onClose = {});
    // Removes the notice and runs the close callback, once.
    void close();

private:
    bool initNotice(const std::string& title, const std::string& message, const std::string& button,
                    std::function<void()> onClose);
    void onBlockedTouchEnded(engine::Touch* touch) override;

    std::function<void()> onClose_;
    engine::Node* button_ = nullptr;  // a child
    bool closed_ = false;
};

}  // namespace util

#pragma once
// The desktop's yes/no dialog: a panel over the dimmed game with a title, a message and two
// buttons. The answer ("positive", "negative"; Escape or the back key answer "negative") goes
// back the way the phone's dialog answers, then the dialog removes itself. Node names:
// "host_yes_no_dialog", "host_yes_no_title", "host_yes_no_message", "host_yes_no_positive",
// "host_yes_no_negative".

#include <functional>
#include <string>

#include "platform/desktop/HostWidgets.h"

namespace platform::desktop {

class YesNoModal final : public HostScreen {
public:
    using Answer = std::function<void(const std::string& answer)>;

    // Null without a running engine.
    static YesNoModal* create(const std::string& title, const std::string& message, const std::string& positive,
                              const std::string& negative, Answer answer);

private:
    bool initModal(const std::string& title, const std::string& message, const std::string& positive,
                   const std::string& negative, Answer answer);
    void answerWith(const std::string& answer);
    void onTouchEnded(const engine::Touch& touch);

    Answer answer_;
    engine::Node* positive_ = nullptr;  // children
    engine::Node* negative_ = nullptr;
    bool answered_ = false;
};

}  // namespace platform::desktop

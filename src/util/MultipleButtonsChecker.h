#pragma once
// Keeps the buttons of one screen from acting together: while one registered button is held,
// the others take no touches; and nothing acts between the app's going to the background and
// its coming back. A plain member of the screen that uses it.
//
// Every touch handler of the group calls check() first and acts only when it returned true
// and the type is ended. The buttons are not owned: they must outlive the checker or never be
// touched again (the screen that holds both destroys them together).

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Widget.h"

namespace engine {
class Director;
class EventListenerCustom;
}  // namespace engine

namespace util {

class MultipleButtonsChecker {
public:
    // Listens to the background and foreground events (fixed priority 1).
    MultipleButtonsChecker();
    ~MultipleButtonsChecker();
    MultipleButtonsChecker(const MultipleButtonsChecker&) = delete;
    MultipleButtonsChecker& operator=(const MultipleButtonsChecker&) = delete;

    void regist(engine::ui::Widget* button);
    // Touch-enabled = `enabled` on every registered button except `button`.
    void setEnabledOtherButtons(engine::ui::Widget* button, bool enabled);
    // Began: claims the group for `sender` (false when another button holds it). Ended or
    // cancelled: releases it (false when `sender` does not hold it). Moved and unknown types:
    // false. While suspended the bookkeeping goes on but the answer is false.
    bool check(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::Widget* getActiveButton() const { return activeButton; }
    bool isSuspended() const { return suspended; }
    const std::vector<engine::ui::Widget*>& getButtons() const { return buttons; }

private:
    std::vector<engine::ui::Widget*> buttons;
    engine::ui::Widget* activeButton = nullptr;
    bool suspended = false;
    engine::Director* director_ = nullptr;  // whose dispatcher holds the listeners
    engine::RefPtr<engine::EventListenerCustom> backgroundListener_;
    engine::RefPtr<engine::EventListenerCustom> foregroundListener_;
};

}  // namespace util

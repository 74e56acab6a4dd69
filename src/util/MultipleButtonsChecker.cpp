#include "util/MultipleButtonsChecker.h"

#include <algorithm>

#include "app/config/Common.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"

namespace util {

using engine::ui::Widget;

MultipleButtonsChecker::MultipleButtonsChecker() {
    director_ = engine::Director::getInstance();
    if (!director_) {
        engine::logError("MultipleButtonsChecker: no director; background events are not heard");
        return;
    }
    engine::EventDispatcher& dispatcher = director_->getEventDispatcher();
    backgroundListener_ = engine::EventListenerCustom::create(
        Common::getEnterBackgroundEventName(), [this](engine::EventCustom*) { suspended = true; });
    foregroundListener_ = engine::EventListenerCustom::create(
        Common::getEnterForegroundEventName(), [this](engine::EventCustom*) { suspended = false; });
    dispatcher.addEventListenerWithFixedPriority(backgroundListener_.get(), 1);
    dispatcher.addEventListenerWithFixedPriority(foregroundListener_.get(), 1);
}

MultipleButtonsChecker::~MultipleButtonsChecker() {
    // Only the dispatcher that took the listeners can give them back; a director that went
    // first has already dropped them.
    if (!director_ || engine::Director::getInstance() != director_) return;
    engine::EventDispatcher& dispatcher = director_->getEventDispatcher();
    for (auto* listener : {backgroundListener_.get(), foregroundListener_.get()}) {
        if (listener && listener->isRegistered()) dispatcher.removeEventListener(listener);
    }
}

void MultipleButtonsChecker::regist(Widget* button) {
    if (!button) {
        engine::logError("MultipleButtonsChecker: a missing button cannot be registered");
        return;
    }
    buttons.push_back(button);
}

void MultipleButtonsChecker::setEnabledOtherButtons(Widget* button, bool enabled) {
    for (Widget* other : buttons) {
        if (other != button) other->setTouchEnabled(enabled);
    }
}

bool MultipleButtonsChecker::check(engine::Ref* sender, Widget::TouchEventType type) {
    auto* widget = dynamic_cast<Widget*>(sender);
    switch (type) {
        case Widget::TouchEventType::Began:
            if (activeButton) return false;
            activeButton = widget;
            setEnabledOtherButtons(widget, false);
            return !suspended;
        case Widget::TouchEventType::Ended:
        case Widget::TouchEventType::Canceled:
            if (!widget || widget != activeButton) return false;
            setEnabledOtherButtons(widget, true);
            activeButton = nullptr;
            return !suspended;
        case Widget::TouchEventType::Moved:
            return false;
    }
    return false;  // a number outside the four types
}

}  // namespace util

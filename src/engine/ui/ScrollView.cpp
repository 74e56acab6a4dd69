#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"

namespace engine::ui {

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return autoreleaseIf(view, view->init());
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    if (!inner_) return false;
    inner_->setAnchorPoint({0, 0});
    addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() {
    if (wheelListener_ && wheelListener_->isRegistered()) {
        if (Director* director = Director::getInstance()) {
            director->getEventDispatcher().removeEventListener(wheelListener_.get());
        }
    }
}

void ScrollView::onEnter() {
    Layout::onEnter();
    if (wheelListener_ && wheelListener_->isRegistered()) return;
    Director* director = Director::getInstance();
    if (!director) return;
    // A listener removed with a clean-up cannot be registered again; make a new one.
    wheelListener_ = EventListenerMouse::create();
    wheelListener_->onMouseScroll = [this](EventMouse* event) {
        if (scrollByWheel(event->getLocation(), event->getScrollSteps())) event->stopPropagation();
    };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(wheelListener_.get(), this);
}

bool ScrollView::scrollByWheel(Vec2 worldPoint, float steps) {
    if (!isRunning() || !isShownInTree() || !hitTest(worldPoint)) return false;
    // Turned away from the player: what is above comes into view. The inner container's y
    // grows downwards through the list (0 shows its bottom); x shows more to the left.
    const Vec2 inner = inner_->getPosition();
    const float move = steps * kWheelStep;
    setInnerContainerPosition(direction_ == Direction::Vertical ? Vec2{inner.x, inner.y - move}
                                                                : Vec2{inner.x + move, inner.y});
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    setInnerContainerPosition(inner_->getPosition());
}

void ScrollView::setContentSize(const Size& size) {
    // Keep the top edge of a vertical list where it was relative to the view's top.
    float fromTop = inner_ ? inner_->getPositionY() + inner_->getContentSize().height -
                                 getContentSize().height
                           : 0;
    Layout::setContentSize(size);
    if (!inner_) return;
    setInnerContainerSize(inner_->getContentSize());
    if (direction_ == Direction::Vertical) {
        setInnerContainerPosition(
            {inner_->getPositionX(), size.height - inner_->getContentSize().height + fromTop});
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    setInnerContainerPosition(inner_->getPosition());
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

Vec2 ScrollView::getMinInnerPosition() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampInner(Vec2 position) const {
    Vec2 low = getMinInnerPosition();
    Vec2 clamped{std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
    // Only the scrolling axis moves.
    if (direction_ == Direction::Vertical) clamped.x = 0;
    else clamped.y = low.y;
    return clamped;
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    inner_->setPosition(clampInner(position));
}

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::jumpToTop() { setInnerContainerPosition({inner_->getPositionX(), getMinInnerPosition().y}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({inner_->getPositionX(), 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, inner_->getPositionY()}); }
void ScrollView::jumpToRight() {
    setInnerContainerPosition({getMinInnerPosition().x, inner_->getPositionY()});
}

float ScrollView::axisDistance(Vec2 worldA, Vec2 worldB) const {
    Vec2 delta = convertToNodeSpace(worldB) - convertToNodeSpace(worldA);
    return std::fabs(direction_ == Direction::Vertical ? delta.y : delta.x);
}

void ScrollView::beginPress(Vec2 worldPoint) {
    pressed_ = true;
    dragging_ = false;
    pressPoint_ = worldPoint;
    onPressed();
    pressInner_ = inner_->getPosition();
}

void ScrollView::followPress(Vec2 worldPoint) {
    if (!pressed_) return;
    Vec2 delta = convertToNodeSpace(worldPoint) - convertToNodeSpace(pressPoint_);
    if (direction_ == Direction::Vertical) delta.x = 0;
    else delta.y = 0;
    setInnerContainerPosition(pressInner_ + delta);
}

void ScrollView::endPress() {
    if (!pressed_) return;
    pressed_ = false;
    bool dragged = dragging_;
    dragging_ = false;
    if (dragged) onDragReleased();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    Vec2 location = touch->getLocation();
    switch (type) {
        case TouchEventType::Began:
            beginPress(location);
            break;
        case TouchEventType::Moved:
            if (pressed_ && !dragging_ && axisDistance(pressPoint_, location) > kDragStartDistance) {
                dragging_ = true;
                sender->cancelTouchFromParent();
            }
            if (dragging_) followPress(location);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            endPress();
            break;
    }
    Layout::interceptTouchEvent(type, sender, touch);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    beginPress(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    if (!pressed_) return;
    dragging_ = true;
    followPress(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    endPress();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    endPress();
}

std::string ScrollView::getDescription() const {
    return formatString("<ScrollView | tag = %d | name = %s>", getTag(), getName().c_str());
}

}  // namespace engine::ui

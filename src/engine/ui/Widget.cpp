/*
 * Turns the touches of one dispatcher listener into Began, Moved, Ended and Canceled callbacks,
 * and an Ended into a click as well. The listener is registered once the widget is both
 * touch-enabled and running, whichever comes last. In each phase the event first goes up to the
 * widgets above, and the widget's own handlers follow only if touchActive_ is still set. A widget
 * above can clear that flag in between through cancelTouchFromParent(), which is why the flag is
 * read again after each propagation.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

namespace engine::ui {

Widget* Widget::create() {
    auto* widget = new Widget();
    return autoreleaseIf(widget, widget->init());
}

Widget::Widget() = default;

Widget::~Widget() {
    // The listener's callbacks hold a plain pointer to this widget, so the listener must leave the
    // dispatcher before the widget is gone. The director may already be gone at this point.
    if (listener_ && listener_->isRegistered()) {
        if (Director* director = Director::getInstance()) {
            director->getEventDispatcher().removeEventListener(listener_.get());
        }
    }
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Widget::addTouchEventListener(TouchEventCallback callback) {
    touchCallback_ = std::move(callback);
}

void Widget::addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

void Widget::setTouchEnabled(bool enabled) {
    // Switching off leaves the listener registered; onTouchBegan() then turns new touches down by
    // this flag. Switching on before the widget runs is completed by onEnter().
    touchEnabled_ = enabled;
    if (enabled && isRunning()) registerTouchListener();
}

void Widget::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    onPressStateChanged();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onPressStateChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    // Without a listener the stored flag is enough, because registerTouchListener() applies it to
    // the one it creates.
    if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::isShownInTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const Size& size = getContentSize();
    // The point is converted into the node's own space, so position, scale and rotation are
    // accounted for: in a 100 x 40 widget a local point of (120, 10) misses.
    if (!Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint))) {
        return false;
    }
    // The walk starts at the parent, so only clipping set on ancestors can cut the touch area.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isClippingEnabled()) continue;
        const Size& clip = node->getContentSize();
        if (!Rect(0, 0, clip.width, clip.height).containsPoint(node->convertToNodeSpace(worldPoint))) {
            return false;
        }
    }
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    if (touchEnabled_) registerTouchListener();
}

void Widget::registerTouchListener() {
    // Both setTouchEnabled() and onEnter() may come here; this check keeps the widget at one
    // registered listener.
    if (listener_ && listener_->isRegistered()) return;
    Director* director = Director::getInstance();
    if (!director) return;
    // A listener that was removed with a clean-up cannot be registered again; make a new one.
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(swallowTouches_);
    // The lambdas call the virtual handlers, so a subclass override is reached without registering
    // anything itself.
    listener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener_->onTouchCancelled = [this](Touch* touch, Event* event) {
        onTouchCancelled(touch, event);
    };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

Widget* Widget::getParentWidget() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) return widget;
    }
    return nullptr;
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!propagateTouchEvents_) return;
    // The original sender is handed on unchanged, and any widget on the way with propagation off
    // ends the climb there.
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (!propagateTouchEvents_) return;
    if (Widget* parent = getParentWidget()) parent->interceptTouchEvent(type, this, touch);
}

void Widget::emitTouchEvent(TouchEventType type) {
    // A handler may drop the last outside reference to the widget; this one keeps the members
    // valid until the function returns.
    RefPtr<Widget> keepAlive(this);
    if (touchCallback_) {
        TouchEventCallback callback = touchCallback_;  // the handler may replace itself
        callback(this, type);
    }
    // Read after the touch callback has run, so a click handler set or removed in there already
    // counts for this touch.
    if (type == TouchEventType::Ended && clickCallback_) {
        ClickCallback callback = clickCallback_;
        callback(this);
    }
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!touchEnabled_ || !enabled_ || !isRunning() || !isShownInTree()) return false;
    Vec2 location = touch->getLocation();
    if (!hitTest(location)) return false;
    RefPtr<Widget> keepAlive(this);
    touchBeganPosition_ = touchMovePosition_ = location;
    touchActive_ = true;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::Began, touch);
    // A widget above may have taken the touch over during the propagation. The touch stays claimed
    // even then, so that its later moves still reach that widget through this one.
    if (touchActive_) emitTouchEvent(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    touchMovePosition_ = touch->getLocation();
    if (touchActive_) setHighlighted(hitTest(touchMovePosition_));
    propagateTouchEvent(TouchEventType::Moved, touch);
    if (touchActive_) emitTouchEvent(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    touchEndPosition_ = touch->getLocation();
    // Decided before propagating. After a takeover touchActive_ is false, so the widgets above get
    // Canceled on release, wherever the finger is.
    bool inside = touchActive_ && hitTest(touchEndPosition_);
    propagateTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Canceled, touch);
    if (!touchActive_) return;
    // Cleared before the handlers run, so a cancelTouchFromParent() called from one of them does
    // not report a second end.
    touchActive_ = false;
    setHighlighted(false);
    emitTouchEvent(inside ? TouchEventType::Ended : TouchEventType::Canceled);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keepAlive(this);
    touchEndPosition_ = touch->getLocation();
    propagateTouchEvent(TouchEventType::Canceled, touch);
    if (!touchActive_) return;
    touchActive_ = false;
    setHighlighted(false);
    emitTouchEvent(TouchEventType::Canceled);
}

void Widget::cancelTouchFromParent() {
    // Does nothing without an active touch, so repeated calls report one cancel. The event is not
    // propagated, since the call comes from above.
    if (!touchActive_) return;
    RefPtr<Widget> keepAlive(this);
    touchActive_ = false;
    setHighlighted(false);
    emitTouchEvent(TouchEventType::Canceled);
}

std::string Widget::getDescription() const {
    return formatString("<Widget | tag = %d | name = %s>", getTag(), getName().c_str());
}

}  // namespace engine::ui

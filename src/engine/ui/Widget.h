#pragma once
// The base of the UI widgets: a node that takes touches and reports them as touch events.
//
// A touchable widget claims a touch that begins inside it (hit-tested in world space, and
// inside every clipping ancestor) while it is shown, enabled and touch-enabled, and swallows
// it. Then it reports began, moved (as often as the touch moves) and one of ended or cancelled:
// a touch that ends outside the widget it began on is cancelled, and so is one that a scroll
// view above it takes over for dragging. Handlers may remove or destroy the widget.
//
// The widget's touch listener belongs to the director's event dispatcher and lives with the
// widget; it is registered again when a widget that was removed with clean-up re-enters.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

class Widget : public Node {
public:
    // The numbers are part of the contract: handlers compare them (began 0 ... cancelled 3).
    enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Canceled = 3 };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    ~Widget() override;

    // Replaces the handler; an empty function removes it.
    void addTouchEventListener(TouchEventCallback callback);
    // Called after an ended touch (one that was released inside the widget).
    void addClickEventListener(ClickCallback callback);

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget takes no touches (a button also shows its disabled image).
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // A widget that is not bright is drawn dimmed.
    virtual void setBright(bool bright);
    bool isBright() const { return bright_; }
    // True while a touch that began on the widget is held inside it.
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // Whether scroll views above see this widget's touches (so a drag that starts on a button
    // in a list still scrolls the list). On by default.
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

    // A world point inside the content rectangle and inside every clipping ancestor.
    virtual bool hitTest(Vec2 worldPoint) const;
    // Shown: this widget and every ancestor visible.
    bool isShownInTree() const;

    // World positions of the current touch.
    Vec2 getTouchBeganPosition() const { return touchBeganPosition_; }
    Vec2 getTouchMovePosition() const { return touchMovePosition_; }
    Vec2 getTouchEndPosition() const { return touchEndPosition_; }

    void onEnter() override;
    std::string getDescription() const override;

    // A scroll view above took the touch over: the touch is reported cancelled now and this
    // widget hears nothing more of it.
    void cancelTouchFromParent();

protected:
    Widget();
    bool init() override;

    // A touch of `sender` (this widget or one below) seen on its way up. The base passes it to
    // the nearest widget above; scroll views use it to start dragging.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // The look changed (highlighted, enabled or bright).
    virtual void onPressStateChanged() {}

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void setHighlighted(bool highlighted);
    void emitTouchEvent(TouchEventType type);
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    // The nearest ancestor that is a widget, or null.
    Widget* getParentWidget() const;

private:
    void registerTouchListener();

    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchEventCallback touchCallback_;
    ClickCallback clickCallback_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchActive_ = false;  // a touch began here and was not taken over
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    Vec2 touchBeganPosition_, touchMovePosition_, touchEndPosition_;
};

}  // namespace engine::ui

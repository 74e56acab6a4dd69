#pragma once
// A scroll view: a clipped window onto an inner container that a drag moves along one axis.
//
// The inner container (a Layout child) is at least as large as the view; its position is kept
// within its bounds (no overscroll). A touch that begins on a widget inside the view stays
// with that widget until it has moved more than kDragStartDistance along the axis; then the
// view takes it over (the widget's touch is cancelled) and the content follows the finger.
// A touch that begins on the view's empty area drags at once. The mouse wheel over the shown
// view moves the content kWheelStep points a notch (the topmost view under the pointer takes it).

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal };
    // Design points a touch on a child must travel before the view drags.
    static constexpr float kDragStartDistance = 10.0f;
    // Design points the content moves for one notch of the mouse wheel.
    static constexpr float kWheelStep = 60.0f;

    static ScrollView* create();

    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }

    Layout* getInnerContainer() const { return inner_; }
    // Grows to the view's size where smaller.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped to the scrollable range.
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();

    // True while a drag moves the content.
    bool isDragging() const { return dragging_; }

    // The wheel turned over a world point: moves the content when the point is on the shown
    // view; returns whether it was.
    bool scrollByWheel(Vec2 worldPoint, float steps);

    void setContentSize(const Size& size) override;
    std::string getDescription() const override;
    void onEnter() override;
    ~ScrollView() override;

protected:
    ScrollView() = default;
    bool init() override;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // A touch went down on the view or on a widget inside it.
    virtual void onPressed() {}
    // A drag (a press that moved the content) ended.
    virtual void onDragReleased() {}
    // The inner container's position range along both axes.
    Vec2 getMinInnerPosition() const;
    Vec2 getPressInnerPosition() const { return pressInner_; }

private:
    void beginPress(Vec2 worldPoint);
    void followPress(Vec2 worldPoint);
    void endPress();
    float axisDistance(Vec2 worldA, Vec2 worldB) const;
    Vec2 clampInner(Vec2 position) const;

    Layout* inner_ = nullptr;  // a child
    RefPtr<EventListenerMouse> wheelListener_;
    Direction direction_ = Direction::Vertical;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPoint_;   // world
    Vec2 pressInner_;   // inner container position at the press
};

}  // namespace engine::ui

#pragma once
// A scroll view: a clipped window onto an inner container that a drag moves along one axis.
//
// The inner container (a Layout child) is at least as large as the view. A touch that begins on
// a widget inside the view stays with that widget until it has moved more than
// kDragStartDistance along the axis; then the view takes it over (the widget's touch is
// cancelled) and the content follows the finger. A touch that begins on the view's empty area
// drags at once.
//
// Fling (on unless turned off, as a page view does): dragged past an end the content follows
// the finger less and less, at most a fifth of the view beyond it; released, it keeps the
// finger's speed over the last tenth of a second and slows down, and past an end a spring
// brings it back to that end. The motion runs on the scheduler's frame times, so a session in
// virtual time scrolls the same way every run. A touch stops it where it is; positioning the
// container from code stops it and keeps within the ends. The mouse wheel over the shown view
// moves the content kWheelStep points a notch (the topmost view under the pointer takes it).

#include <array>

#include "engine/base/Ref.h"
#include "engine/event/EventListener.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal };
    // Design points a touch on a child must travel before the view drags.
    static constexpr float kDragStartDistance = 10.0f;
    // The speed of a fling falls to 1/e in 1/kFlingFriction seconds.
    static constexpr float kFlingFriction = 3.0f;
    // Slower releases (points a second) do not fling; slower motion inside the ends stops.
    static constexpr float kMinFlingSpeed = 60.0f;
    // The ends' spring: angular frequency of a critically damped return, per second.
    static constexpr float kBounceStiffness = 14.0f;
    // The farthest the content goes past an end, as a part of the view's length.
    static constexpr float kMaxOverscroll = 0.2f;
    // The finger's speed is measured over this last stretch of the drag, in seconds.
    static constexpr float kVelocityWindow = 0.1f;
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
    // Fling and bounce at the ends; on by default.
    void setFlingEnabled(bool enabled);
    // True while the content moves on its own after a release.
    bool isFlinging() const { return flinging_; }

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
    // Along the scrolling axis: the content's position, its two ends and the farthest past one.
    float axisOf(Vec2 v) const;
    void setAxisPosition(float position);
    float lowEnd() const;
    float overscrollLimit() const;
    // Past an end, the dragged position shows less of the excess the farther it goes.
    float rubberBand(float position) const;
    // The frame clock of a press and a fling (scheduled only while one lasts).
    void startTicking();
    void tick(float dt);
    void recordSample(Vec2 worldPoint);
    float releaseSpeed() const;
    void stopFling();

    Layout* inner_ = nullptr;  // a child
    RefPtr<EventListenerMouse> wheelListener_;
    Direction direction_ = Direction::Vertical;
    bool pressed_ = false;
    bool dragging_ = false;
    Vec2 pressPoint_;   // world
    Vec2 pressInner_;   // inner container position at the press
    bool flingEnabled_ = true;
    bool flinging_ = false;
    float speed_ = 0;   // points a second along the axis, while flinging
    float clock_ = 0;   // seconds since the press
    struct Sample {
        float time = 0;
        float position = 0;  // the finger along the axis, in the view's space
    };
    static constexpr std::size_t kSampleCount = 8;
    std::array<Sample, kSampleCount> samples_{};  // a ring: the latest moves of the press
    std::size_t sampleTotal_ = 0;
};

}  // namespace engine::ui

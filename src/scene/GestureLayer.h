#pragma once
// A full-screen layer that turns raw multi-touch input into gestures and reports each one
// through a virtual hook (empty here): down, every move, tap, single and double tap, hold,
// scroll, flick, swipe, drag, drag ended, cancelled and the two-finger pinch. Subclasses override the hooks
// they need. Positions are design points (origin bottom left); times are engine::steadyNow().
//
// One TouchInfo per touch id holds the touch's whole point history; it lives until a new touch
// with the same id replaces it or the layer goes. Two timers run: a repeating hold check and a
// one-shot single-tap confirmation.

#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"

namespace engine {
class Touch;
}  // namespace engine

class GestureLayer : public engine::Layer {
public:
    // Direction bits of getDirection().
    static constexpr int kDirectionUp = 1;
    static constexpr int kDirectionDown = 2;
    static constexpr int kDirectionLeft = 4;
    static constexpr int kDirectionRight = 8;

    class TouchInfo : public engine::Ref {
    public:
        // A new autoreleased record; with a touch, its id and location (as the first point).
        // The start time is always the current time.
        static TouchInfo* create(engine::Touch* touch);

        void addPointHistory(engine::Vec2 point) { pointHistory_.push_back(point); }
        // The point at an index (0 = first); (0, 0) when out of range.
        engine::Vec2 getPointHistory(std::size_t index) const;
        // The last point; (0, 0) for an empty history.
        engine::Vec2 getLastPointHistory() const;
        const std::vector<engine::Vec2>& getPointHistoryList() const { return pointHistory_; }
        // OR of a horizontal bit (4 left when dx <= -threshold, 8 right when dx >= threshold)
        // and a vertical bit (2 down when dy < 0, 1 up when dy > 0), last point against first.
        int getDirection(float threshold) const;
        // Path length over the history.
        float getTotalDistance() const;

        int getTouchId() const { return touchId_; }
        double getStartTime() const { return startTime_; }
        bool isMoved() const { return moved_; }
        bool isHeld() const { return held_; }
        bool isEnded() const { return ended_; }
        void setMoved() { moved_ = true; }
        void setHeld() { held_ = true; }
        void setEnded() { ended_ = true; }

    private:
        TouchInfo() = default;
        int touchId_ = -1;
        double startTime_ = 0;
        bool moved_ = false;
        bool held_ = false;
        bool ended_ = false;
        std::vector<engine::Vec2> pointHistory_;
    };

    static GestureLayer* create();
    ~GestureLayer() override;

    // Gesture hooks, all empty here.
    virtual void onSingleTap(engine::Vec2 position);
    virtual void onDoubleTap(engine::Vec2 position);
    virtual void onDown(engine::Vec2 position, int touchId);
    virtual void onHold(engine::Vec2 position, int touchId);
    virtual void onTap(engine::Vec2 position, int touchId);
    virtual void onCancelled(engine::Vec2 position, int touchId);
    // Every move of a touch, before it is told apart as a scroll, a drag or not yet a move.
    virtual void onMove(engine::Vec2 position, int touchId);
    virtual void onScroll(engine::Vec2 position, int touchId);
    virtual void onFlick(engine::Vec2 position, int touchId, int direction);
    virtual void onSwipe(engine::Vec2 position, int touchId, int direction);
    virtual void onDrag(engine::Vec2 position, int touchId);
    virtual void onDragEnded(engine::Vec2 position, int touchId);
    virtual void onPinchIn(float scale, int firstId, int secondId);
    virtual void onPinchOut(float scale, int firstId, int secondId);
    virtual void onPinchAction(float scale, int firstId, int secondId);
    virtual void onPinchEnded(float scale, int firstId, int secondId);

    // The batch handlers bound to the layer's multi-touch listener; overrides call the base.
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event);

    // Path length of a touch's record; 0 when there is none.
    float getTotalDistance(int touchId) const;
    // Distance between the last points of two records; 0 when either is missing.
    float getDistanceBetweenTwoTouch(int touchIdA, int touchIdB) const;

    void tapActionHandler(engine::Touch* touch);
    // True when the touch made a pinch step (never for the ended form).
    bool pinchActionHandler(engine::Touch* touch, bool ended);
    void scheduleHoldHandler(float dt);
    void scheduleSingleTapHandler(float dt);
    void clearTouchInfos();

    float getMoveThreshold() const { return moveThreshold_; }
    const TouchInfo* getTouchInfo(int touchId) const;

protected:
    GestureLayer();
    bool init() override;

    const float moveThreshold_;
    const double doubleTapInterval_ = static_cast<double>(0.2f);
    const float holdCheckInterval_ = 0.1f;
    const double holdTime_ = 1.0;
    const double flickTime_ = 0.25;
    bool multiTouchEnabled_ = true;
    bool pinchEnabled_ = true;

private:
    bool skips(const engine::Touch* touch) const;
    // The record of a touch this layer handles; null when skipped or unknown.
    engine::RefPtr<TouchInfo> recordOf(const engine::Touch* touch) const;
    TouchInfo* findTouchInfo(int touchId) const;
    // The distance of the pinch's two touches, and the scale of a distance against the start.
    float currentPinchDistance() const;
    float pinchScaleAt(float distance) const;
    void clearPendingTap();

    std::map<int, TouchInfo*> touchInfos_;  // retained
    int lastTapTouchId_ = -1;
    double lastTapTime_ = 0;
    engine::Vec2 lastTapPosition_;
    float pinchStartDistance_ = 0;
    float pinchLastDistance_ = 0;
    int pinchTouchIds_[2] = {-1, -1};
    engine::RefPtr<engine::EventListenerTouchAllAtOnce> touchListener_;
};

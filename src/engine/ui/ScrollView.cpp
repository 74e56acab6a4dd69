/*
 * Moves the inner container along one axis for touches, the wheel and calls from code. Touches on
 * the view itself and those intercepted from child widgets share one path: beginPress(),
 * followPress(), endPress(), after which tick() carries on any fling or return from past an end.
 * Positions run from lowEnd(), zero or negative, up to 0. setInnerContainerPosition() stops such
 * motion and clamps hard to that range, while drags and flings use setAxisPosition(), which allows
 * some overscroll.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/Touch.h"

namespace engine::ui {

namespace {
const char* const kMotionKey = "engine.ui.ScrollView.motion";
// Closer than this to an end, and slower than the smallest fling, the spring has settled.
constexpr float kSettleDistance = 0.5f;
}  // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    return autoreleaseIf(view, view->init());
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    if (!inner_) return false;
    // With the anchor at the lower-left corner the container's position is that corner, which the
    // range calculations rely on.
    inner_->setAnchorPoint({0, 0});
    addChild(inner_);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() {
    // The listener's callback holds a plain pointer to this view, so it must leave the dispatcher
    // before the view is gone.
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
        // The event stops here only when the point was on this view; otherwise other listeners
        // still get it.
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
    // True even when the content was already at its end, so the wheel does not pass on to a view
    // behind.
    return true;
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
    // Clamping again under the new direction puts the axis that no longer scrolls at its resting
    // place.
    setInnerContainerPosition(inner_->getPosition());
}

void ScrollView::setContentSize(const Size& size) {
    // Keep the top edge of a vertical list where it was relative to the view's top.
    float fromTop = inner_ ? inner_->getPositionY() + inner_->getContentSize().height -
                                 getContentSize().height
                           : 0;
    Layout::setContentSize(size);
    if (!inner_) return;
    // Must follow the base call: it grows the container to the view's new size where it is
    // smaller.
    setInnerContainerSize(inner_->getContentSize());
    if (direction_ == Direction::Vertical) {
        // With content 500 high in a view 200 high, y = -200 is 100 from the top. Resized to 300,
        // the view gets y = 300 - 500 + 100 = -100, still 100 from the top.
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
    // Content 500 high in a view 200 high gives -300, which shows the top, while 0 shows the
    // bottom. The limit of 0 keeps the range valid for std::clamp.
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
    // Without this a running fling would move the content on from the new position at the next
    // frame.
    stopFling();
    inner_->setPosition(clampInner(position));
}

void ScrollView::setFlingEnabled(bool enabled) {
    flingEnabled_ = enabled;
    // Also brings content caught past an end back inside, as tick() will no longer do it.
    if (!enabled) setInnerContainerPosition(inner_->getPosition());
}

float ScrollView::axisOf(Vec2 v) const { return direction_ == Direction::Vertical ? v.y : v.x; }

float ScrollView::lowEnd() const { return axisOf(getMinInnerPosition()); }

float ScrollView::overscrollLimit() const {
    return kMaxOverscroll * (direction_ == Direction::Vertical ? getContentSize().height : getContentSize().width);
}

void ScrollView::setAxisPosition(float position) {
    Vec2 at = clampInner(inner_->getPosition());  // the other axis where it belongs
    const float limit = overscrollLimit();
    // In a view 200 long the limit is 40, so with a low end of -300 the content stays between -340
    // and 40.
    position = std::clamp(position, lowEnd() - limit, limit);
    if (direction_ == Direction::Vertical) at.y = position;
    else at.x = position;
    inner_->setPosition(at);
}

float ScrollView::rubberBand(float position) const {
    const float limit = overscrollLimit();
    // With a limit of 40, a pull of 40 past the end shows 20 and a pull of 120 shows 30; the
    // result approaches 40 without reaching it.
    const auto shown = [limit](float excess) { return limit * excess / (excess + limit); };
    if (position > 0) return shown(position);
    const float low = lowEnd();
    if (position < low) return low - shown(low - position);
    return position;
}

Vec2 ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// A jump along the axis that does not scroll has no effect on the position, because clampInner()
// resets that axis.
void ScrollView::jumpToTop() { setInnerContainerPosition({inner_->getPositionX(), getMinInnerPosition().y}); }
void ScrollView::jumpToBottom() { setInnerContainerPosition({inner_->getPositionX(), 0}); }
void ScrollView::jumpToLeft() { setInnerContainerPosition({0, inner_->getPositionY()}); }
void ScrollView::jumpToRight() {
    setInnerContainerPosition({getMinInnerPosition().x, inner_->getPositionY()});
}

float ScrollView::axisDistance(Vec2 worldA, Vec2 worldB) const {
    // Compared in the view's own space, so the drag distance does not depend on how the view is
    // scaled on screen.
    Vec2 delta = convertToNodeSpace(worldB) - convertToNodeSpace(worldA);
    return std::fabs(direction_ == Direction::Vertical ? delta.y : delta.x);
}

void ScrollView::beginPress(Vec2 worldPoint) {
    pressed_ = true;
    dragging_ = false;
    pressPoint_ = worldPoint;
    flinging_ = false;  // the finger holds the content where it is
    clock_ = 0;
    sampleTotal_ = 0;
    recordSample(worldPoint);
    // The clock must run during the press as well, as the samples are timed by it.
    if (flingEnabled_) startTicking();
    onPressed();
    // Read after onPressed(), so a drag starts from wherever that hook left the content.
    pressInner_ = inner_->getPosition();
}

void ScrollView::followPress(Vec2 worldPoint) {
    if (!pressed_) return;
    recordSample(worldPoint);
    // Measured from the press rather than from the last move, so rounding does not build up; a
    // position set from code during a drag lasts only until the next move.
    Vec2 delta = convertToNodeSpace(worldPoint) - convertToNodeSpace(pressPoint_);
    if (!flingEnabled_) {
        if (direction_ == Direction::Vertical) delta.x = 0;
        else delta.y = 0;
        inner_->setPosition(clampInner(pressInner_ + delta));
        return;
    }
    setAxisPosition(rubberBand(axisOf(pressInner_ + delta)));
}

void ScrollView::endPress() {
    if (!pressed_) return;
    // The press is closed before onDragReleased() runs, so motion code called from there sees no
    // finger down, and a second end of the same touch does nothing.
    pressed_ = false;
    bool dragged = dragging_;
    dragging_ = false;
    if (flingEnabled_) {
        const float position = axisOf(inner_->getPosition());
        speed_ = dragged ? releaseSpeed() : 0;
        if (std::fabs(speed_) < kMinFlingSpeed) speed_ = 0;
        // Content left past an end needs the ticks even at zero speed, so that the spring can
        // bring it back.
        flinging_ = speed_ != 0 || position > 0 || position < lowEnd();
        if (!flinging_) unschedule(kMotionKey);
    }
    if (dragged) onDragReleased();
}

void ScrollView::recordSample(Vec2 worldPoint) {
    // The ninth sample overwrites the first. The view's space gives the speed the same unit as the
    // container's position.
    samples_[sampleTotal_ % kSampleCount] = {clock_, axisOf(convertToNodeSpace(worldPoint))};
    ++sampleTotal_;
}

float ScrollView::releaseSpeed() const {
    if (sampleTotal_ < 2) return 0;
    const Sample& last = samples_[(sampleTotal_ - 1) % kSampleCount];
    if (clock_ - last.time > kVelocityWindow) return 0;  // the finger rested before it rose
    const std::size_t kept = std::min(sampleTotal_, kSampleCount);
    const Sample* first = &last;
    // Walks back to the oldest sample within the window. Released at 0.30 s with the finger at
    // 100, and at 52 at 0.22 s, the speed is 48 / 0.08 = 600 points a second.
    for (std::size_t back = 1; back < kept; ++back) {
        const Sample& earlier = samples_[(sampleTotal_ - 1 - back) % kSampleCount];
        if (clock_ - earlier.time > kVelocityWindow) break;
        first = &earlier;
    }
    const float span = last.time - first->time;
    // Samples taken within one frame share a time, so the span can be zero.
    return span > 0 ? (last.position - first->position) / span : 0;
}

void ScrollView::startTicking() {
    if (!isScheduled(kMotionKey)) schedule([this](float dt) { tick(dt); }, 0, kMotionKey);
}

void ScrollView::stopFling() {
    flinging_ = false;
    speed_ = 0;
    // A finger still down needs the clock for its samples; endPress() then decides whether ticking
    // goes on.
    if (!pressed_) unschedule(kMotionKey);
}

void ScrollView::tick(float dt) {
    clock_ += dt;
    if (!flinging_ || dt <= 0) return;
    const float position = axisOf(inner_->getPosition());
    const float low = lowEnd();
    // Inside the range the end is the position itself, which makes the excess zero and selects
    // friction instead of the spring.
    const float end = position > 0 ? 0 : position < low ? low : position;
    const float excess = position - end;
    // The speed changes first and then moves the content: an excess of 20 at rest with dt = 0.01
    // gives -39.2 points a second and a new excess of 19.608.
    if (excess != 0) {
        // A critically damped spring towards the end it passed.
        speed_ += (-kBounceStiffness * kBounceStiffness * excess - 2 * kBounceStiffness * speed_) * dt;
    } else {
        // The exponential makes the loss of speed depend on elapsed time, not on the number of
        // frames.
        speed_ *= std::exp(-kFlingFriction * dt);
    }
    float next = position + speed_ * dt;
    // A step that reaches or passes the end stops exactly on it, so the return does not swing into
    // the range.
    const bool crossedBack = excess != 0 && (next - end) * excess <= 0;
    const bool settled = excess != 0 && std::fabs(next - end) < kSettleDistance && std::fabs(speed_) < kMinFlingSpeed;
    if (crossedBack || settled) {
        setAxisPosition(end);
        stopFling();
        return;
    }
    setAxisPosition(next);
    if (excess == 0 && std::fabs(speed_) < kMinFlingSpeed) {
        const float now = axisOf(inner_->getPosition());
        // If this last slow step went past an end, ticking goes on so that the spring can return
        // the content.
        if (now <= 0 && now >= low) stopFling();
    }
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    Vec2 location = touch->getLocation();
    switch (type) {
        case TouchEventType::Began:
            beginPress(location);
            break;
        case TouchEventType::Moved:
            // Once the threshold is passed, the first followPress() applies the whole distance
            // from the press, including the points spent reaching it.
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
    // A touch the base refuses starts no press, so the later handlers leave the content alone.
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
    // The base goes first, so isDragging() still reports the drag while it handles the release.
    Layout::onTouchEnded(touch, event);
    endPress();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    // A cancelled touch ends like a release: a drag may still fling, and content past an end still
    // returns.
    endPress();
}

std::string ScrollView::getDescription() const {
    return formatString("<ScrollView | tag = %d | name = %s>", getTag(), getName().c_str());
}

}  // namespace engine::ui

/*
 * Keeps the scene tree and what depends on it: transforms, inherited tint, and entering or leaving
 * the running scene. A parent retains its children and stores them in ascending z order; a child
 * holds a plain pointer back. Adding a child to a running node enters it at once, and detaching
 * one runs exit, then optional cleanup, then the release. World transforms and displayed tints are
 * worked out on request by walking up the parents, so nothing cached can go stale. Actions,
 * schedules and listeners live in the director's managers, keyed by the node.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {

// For calls that start work, where a missing director deserves a log entry. The calls that stop or
// query work ask for the director directly and do nothing, or report nothing, without one.
Director* directorFor(const char* what) {
    Director* director = Director::getInstance();
    if (!director) logError("Node::%s: no director exists", what);
    return director;
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    auto* node = new Node();
    return autoreleaseIf(node, node->init());
}

bool Node::init() { return true; }

// Children may outlive this node if others retain them, so each loses its parent pointer before
// the release; otherwise it would point at a destroyed node.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // The scheduler and dispatcher are told to forget this address before it becomes invalid. The
    // director may already be gone, hence the test.
    if (Director* director = Director::getInstance()) {
        director->getScheduler().unscheduleAllForTarget(this);
        director->getEventDispatcher().removeEventListenersForTarget(this);
    }
}

// --- Tree -----------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChildWithZOrder(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) { addChildWithZOrder(child, localZOrder); }

// The tag is set before the checks, so it changes even if the add is then refused.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    addChildWithZOrder(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    addChildWithZOrder(child, localZOrder);
}

void Node::addChildWithZOrder(Node* child, int localZOrder) {
    if (!child) {
        logError("Node::addChild: null child (parent \"%s\")", name_.c_str());
        return;
    }
    // A child must be removed from its old parent before it can be added elsewhere. A refused
    // child is neither retained nor moved.
    if (child->parent_ || child == this) {
        logError("Node::addChild: \"%s\" already has a parent", child->name_.c_str());
        return;
    }
    // The retain and the parent link come before onEnter, so code run there sees a child that is
    // fully in the tree.
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    if (running_) child->onEnter();
}

// Keeps the list sorted, which the binary search itself relies on. The upper bound places the
// child after siblings of equal z: adding z 0 to children at 0, 0, 5 puts it at index 2, so equal
// values keep the order in which they were added.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                               [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(at, child);
}

// Without a parent the value is only stored, and addChild without a z argument uses it later. With
// one, the node is taken out before its z changes, so the list stays sorted for the search.
// Setting the same z again moves the node behind its equals: the first of three siblings at z 0
// becomes the last.
void Node::setLocalZOrder(int z) {
    if (!parent_) {
        localZOrder_ = z;
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertChild(this, z);
}

// A plain name looks at direct children only; a name starting with "//" searches the whole
// subtree, so "//ok" finds "ok" at any depth. The first match wins, and null means none.
Node* Node::getChildByName(std::string_view name) const {
    if (name.starts_with("//")) return findDescendantByName(name.substr(2));
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child beats a direct match on the second.
Node* Node::findDescendantByName(std::string_view name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
        if (Node* found = child->findDescendantByName(name)) return found;
    }
    return nullptr;
}

// A null pointer or a node that is not a direct child is ignored.
void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
    // Leave the list first: onExit and cleanup may run game code that changes this node's
    // children, and the child must stay alive until they return.
    Node* child = children_[index];
    // From here the child is kept alive by the reference taken in addChild, which is given up
    // last. Its parent pointer stays set through onExit and cleanup, so code there can still reach
    // the parent, and adding the child again from there is refused.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(std::string_view name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        // A "//" name may find a deeper descendant, which is left where it is; only direct
        // children are removed.
        if (child->parent_ == this) removeChild(child, cleanup);
    }
}

// Takes the last child each time, so no others shift, and reads the size afresh because onExit or
// cleanup code may change the list.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// --- Geometry -------------------------------------------------------------------------------

void Node::setPosition(Vec2 position) { position_ = position; }
void Node::setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
void Node::setContentSize(const Size& size) { contentSize_ = size; }
void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

// Maps a point in this node's space to its parent's, placing the anchor at the position. With size
// 100 by 40, anchor (0.5, 0.5), scale 2, no rotation and position (200, 100), the anchor is (50,
// 20), so tx = 200 - 2 * 50 = 100 and ty = 100 - 2 * 20 = 60: the lower-left corner lands at (100,
// 60). When the anchor is ignored for the position, the origin becomes (250, 120) and the corner
// (150, 80).
AffineTransform Node::getNodeToParentTransform() const {
    // Position * rotation * scale * (-anchor); rotation is clockwise in a y-up space.
    float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    float cosine = rotation_ == 0 ? 1.0f : std::cos(radians);
    float sine = rotation_ == 0 ? 0.0f : std::sin(radians);
    Vec2 anchor = getAnchorPointInPoints();
    AffineTransform t;
    t.a = cosine * scaleX_;
    // At 90 degrees a is 0 and b is -1, so the x axis points down, which is a clockwise turn.
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    Vec2 origin = ignoreAnchorForPosition_ ? position_ + anchor : position_;
    t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor's transform goes on the left, because a point passes through the nearest
    // parent first and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// Measures from the anchor point instead of the lower-left corner: the world point under the
// anchor gives (0, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Covers the node's own content rectangle in the parent's space; children that stick out are not
// counted.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    return getNodeToWorldTransform().apply(Rect(Vec2(), contentSize_));
}

// --- Tint -----------------------------------------------------------------------------------

std::uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    // Recurses up to the first parent that does not cascade. Integer division rounds down: opacity
    // 200 under a displayed 128 gives 25600 / 255 = 100.
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// Works as the opacity does, channel by channel, but follows its own cascade flag, so a node may
// inherit one without the other.
Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<std::uint8_t>(color_.r * p.r / 255),
            static_cast<std::uint8_t>(color_.g * p.g / 255),
            static_cast<std::uint8_t>(color_.b * p.b / 255)};
}

// --- Running scene --------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added by a child's onEnter is entered by addChild itself.
    running_ = true;
    // Game code in a child's onEnter may change this node's children: walk a retained copy.
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        // Skips children removed since the copy was made and those already entered, so no child
        // enters twice.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

// Drops the actions, schedules and listeners of this node and then of its whole subtree, whether
// or not it is running. The copy keeps the children alive while they are cleaned up.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (Director* director = Director::getInstance()) {
        director->getEventDispatcher().removeEventListenersForTarget(this);
    }
    std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
    for (auto& child : children) child->cleanup();
}

// --- Actions --------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        logError("Node::runAction: null action on \"%s\"", name_.c_str());
        return nullptr;
    }
    if (Director* director = directorFor("runAction")) director->getActionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (Director* director = Director::getInstance()) director->getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (Director* director = Director::getInstance()) director->getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (Director* director = Director::getInstance()) director->getActionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    Director* director = Director::getInstance();
    return director ? director->getActionManager().getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const {
    Director* director = Director::getInstance();
    return director ? director->getActionManager().getNumberOfRunningActionsInTarget(this) : 0;
}

// --- Schedules ------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    if (Director* director = directorFor("scheduleUpdate")) director->getScheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    if (Director* director = Director::getInstance()) director->getScheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

// Passes the interval as the delay too, so the first call waits one interval: 0.5 gives calls at
// about 0.5, 1.0 and 1.5 seconds.
void Node::schedule(SchedulerCallback callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, interval, key);
}

void Node::schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    if (Director* director = directorFor("schedule")) {
        director->getScheduler().schedule(std::move(callback), this, interval, repeat, delay, key);
    }
}

// A repeat count of 0 means the first call, after the delay, is the only one.
void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    if (Director* director = Director::getInstance()) director->getScheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (Director* director = Director::getInstance()) director->getScheduler().unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    Director* director = Director::getInstance();
    return director && director->getScheduler().isScheduled(key, this);
}

// --- Debugging and drawing ------------------------------------------------------------------

std::string Node::getDescription() const {
    return formatString("<Node | tag = %d | name = %s | position = (%.1f, %.1f)>", tag_, name_.c_str(),
                        static_cast<double>(position_.x), static_cast<double>(position_.y));
}

// A plain node draws nothing of its own; subclasses override this with the transform and tint they
// are handed.
void Node::draw(Renderer&, const AffineTransform&, std::uint8_t, const Color3B&) {}

}  // namespace engine

#pragma once
// The scene-graph node: a transform, a tint and a list of children.
//
// Ownership: a parent retains its children and releases them when they are removed or when it
// is destroyed. `getParent()` and the child handles are plain pointers, valid while the node is
// in the tree. Children are kept ordered by local z order, then by order of arrival (a child
// whose z order changes goes after the children already at that z).
//
// Geometry: the position places the anchor point (a fraction of the content size) in the
// parent's space, unless the anchor is ignored for positioning (scenes and layers), in which
// case the position places the lower-left corner and the anchor is only the pivot of scaling
// and rotation. Rotation is in degrees, clockwise. Opacity and colour cascade to children when
// cascading is on (the default for plain nodes).
//
// Running: a node is running while it is part of the running scene; only then do its actions,
// schedules and event listeners run. Removing a node with clean-up stops its actions and
// schedules and removes its listeners for good; without clean-up they only pause.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;

    // --- Tree -------------------------------------------------------------------------------
    // Adding a node that already has a parent is a programmer's error (logged, ignored).
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);

    // A name beginning with "//" searches the whole subtree depth first (first match); other
    // names look at direct children only. Returns null when nothing matches.
    Node* getChildByName(std::string_view name) const;
    template <typename T>
    T* getChildByName(std::string_view name) const { return dynamic_cast<T*>(getChildByName(name)); }
    // The first direct child with the tag, or null.
    Node* getChildByTag(int tag) const;
    template <typename T>
    T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    // Depth-first search of the whole subtree (this node excluded); null when absent.
    Node* findDescendantByName(std::string_view name) const;

    // In drawing order (back to front).
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // With clean-up, the removed node's actions, schedules and listeners (and those of its
    // subtree) are stopped for good. Removal may be asked from the node's own callbacks.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(std::string_view name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // --- Geometry ---------------------------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    // The anchor in points: anchor point times content size.
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScaleX(scale); setScaleY(scale); }
    void setScale(float scaleX, float scaleY) { setScaleX(scaleX); setScaleY(scaleY); }
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale (equal to y unless they were set apart).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Maps this node's space into its parent's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // The world is the scene's space (design points, origin bottom left).
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // As above, with node coordinates measured from the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    // The content rectangle in the parent's space (axis-aligned around a rotated node).
    Rect getBoundingBox() const;
    // The content rectangle in world space.
    Rect getWorldBoundingBox() const;

    // --- Tint -------------------------------------------------------------------------------
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the cascaded opacity of the ancestors.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // Children (not the node itself) are drawn only inside this node's content rectangle,
    // taken in world space as an axis-aligned box.
    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const { return clipping_; }

    // --- Running scene ----------------------------------------------------------------------
    bool isRunning() const { return running_; }
    // Called when the node (with its subtree) joins or leaves the running scene. Overrides
    // must call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and schedules and removes listeners, for this node and its subtree.
    virtual void cleanup();

    // --- Actions ----------------------------------------------------------------------------
    // Starts `action` on this node (retained until it is done or stopped); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Schedules --------------------------------------------------------------------------
    // Calls update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls `callback` every `interval` seconds (0: every frame) while the node runs, the first
    // time one interval from now.
    void schedule(SchedulerCallback callback, float interval, const std::string& key);
    // Calls `callback` repeat + 1 times: first once `delay` has passed (0: on the next frame),
    // then every `interval`.
    void schedule(SchedulerCallback callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();  // includes the update
    bool isScheduled(const std::string& key) const;

    // "<Node | tag = 3 | name = x>" with the kind's own details.
    virtual std::string getDescription() const;

    // Draws this node only (the renderer walks the children). `world` maps content space to
    // world space; opacity and colour are the displayed ones.
    virtual void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                      const Color3B& color);

protected:
    Node();
    virtual bool init();
    // Every addChild ends here; kinds that keep children elsewhere override it.
    virtual void addChildWithZOrder(Node* child, int localZOrder);

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    int tag_ = kInvalidTag;
    int localZOrder_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorForPosition_ = false;

    bool visible_ = true;
    bool running_ = false;
    bool clipping_ = false;
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_;
};

}  // namespace engine

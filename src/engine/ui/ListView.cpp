/*
 * Keeps a row of items positioned inside the scroll view's inner container. Changes to the items,
 * the margin, the gravity or the view's size end in doLayout(), which measures the items, resizes
 * the container and then places them from the leading edge. The items live in items_, which init()
 * binds to the inner container, so init() must succeed before an item is inserted. A layout sets
 * the container's position from code, so it also ends a fling in progress.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine::ui {

ListView* ListView::create() {
    auto* view = new ListView();
    return autoreleaseIf(view, view->init());
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    items_.setContainer(getInnerContainer());
    return true;
}

void ListView::pushBackCustomItem(Node* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Node* item, std::size_t index) {
    if (!item) {
        logError("ListView %s: null item", getName().c_str());
        return;
    }
    // The item becomes a child of the inner container and a node has one parent, so the caller
    // must detach it first.
    if (item->getParent()) {
        logError("ListView %s: the item already has a parent", getName().c_str());
        return;
    }
    items_.insert(item, index);
    doLayout();
}

void ListView::removeItem(std::size_t index) {
    if (items_.removeAt(index)) doLayout();
}

void ListView::removeLastItem() {
    // The check also keeps size() - 1 from wrapping round to a huge unsigned index.
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    items_.removeAll();
    doLayout();
}

std::vector<Node*> ListView::getItems() const { return items_.nodes(); }

std::size_t ListView::getItemCount() const { return items_.size(); }

Node* ListView::getItem(std::size_t index) const { return items_.at(index); }

int ListView::getIndex(const Node* item) const { return items_.indexOf(item); }

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    // The base only grows the container to fit the view; this pass also brings its side across the
    // list back to the view's.
    doLayout();
}

void ListView::doLayout() {
    Layout* inner = getInnerContainer();
    if (!inner) return;
    const std::vector<RefPtr<Node>>& items = items_.list();
    const Size view = getContentSize();
    const bool vertical = getDirection() == Direction::Vertical;

    // The scale's sign is dropped, so a mirrored item takes up as much room as a plain one.
    auto extent = [](const Node* item) {
        const Size& size = item->getContentSize();
        return Size(size.width * std::fabs(item->getScaleX()),
                    size.height * std::fabs(item->getScaleY()));
    };
    // Margins go between items only: three items 100 high with a margin of 10 give 320.
    float length = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Size e = extent(items[i].get());
        length += (vertical ? e.height : e.width) + (i > 0 ? margin_ : 0);
    }

    // Where the leading edge was: distance scrolled from the top (vertical) or left.
    Vec2 before = getInnerContainerPosition();
    // Must be read before the resize below. With 320 of content in a view 200 high, y = -120 gives
    // 0 (the top) and y = 0 gives 120 (the bottom).
    float scrolled = vertical ? before.y + getInnerContainerSize().height - view.height
                              : -before.x;

    Size innerSize = vertical ? Size(view.width, std::max(length, view.height))
                              : Size(std::max(length, view.width), view.height);
    setInnerContainerSize(innerSize);
    innerSize = getInnerContainerSize();

    // y grows upwards, so a vertical list starts at the container's height and works down.
    float cursor = vertical ? innerSize.height : 0;
    for (const RefPtr<Node>& held : items) {
        Node* item = held.get();
        Size e = extent(item);
        Vec2 anchor = item->getAnchorPoint();
        float lowerX = 0, lowerY = 0;
        if (vertical) {
            cursor -= e.height;
            lowerY = cursor;
            switch (gravity_) {
                case Gravity::Left: lowerX = 0; break;
                case Gravity::Right: lowerX = innerSize.width - e.width; break;
                default: lowerX = (innerSize.width - e.width) / 2; break;
            }
            cursor -= margin_;
        } else {
            lowerX = cursor;
            switch (gravity_) {
                case Gravity::Top: lowerY = innerSize.height - e.height; break;
                case Gravity::Bottom: lowerY = 0; break;
                default: lowerY = (innerSize.height - e.height) / 2; break;
            }
            cursor += e.width + margin_;
        }
        // A node's position is that of its anchor: an item 50 wide against the right of a
        // container 200 wide has lowerX 150, and an anchor of 0.5 puts it at 175.
        item->setPosition(lowerX + anchor.x * e.width, lowerY + anchor.y * e.height);
    }

    if (vertical) {
        // The same distance from the top under the new height: content growing from 320 to 430
        // while at the top moves y from -120 to -230.
        setInnerContainerPosition({0, view.height - innerSize.height + scrolled});
    } else {
        setInnerContainerPosition({-scrolled, 0});
    }
}

std::string ListView::getDescription() const {
    return formatString("<ListView | tag = %d | name = %s | items = %zu>", getTag(),
                        getName().c_str(), getItemCount());
}

}  // namespace engine::ui

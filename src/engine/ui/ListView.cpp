#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine::ui {

ListView* ListView::create() {
    auto* view = new ListView();
    return autoreleaseIf(view, view->init());
}

bool ListView::init() { return ScrollView::init(); }

void ListView::pushBackCustomItem(Node* item) { insertCustomItem(item, items_.size()); }

void ListView::insertCustomItem(Node* item, std::size_t index) {
    if (!item) {
        logError("ListView %s: null item", getName().c_str());
        return;
    }
    if (item->getParent()) {
        logError("ListView %s: the item already has a parent", getName().c_str());
        return;
    }
    dropDetachedItems();
    index = std::min(index, items_.size());
    getInnerContainer()->addChild(item);
    items_.insert(items_.begin() + std::ptrdiff_t(index), RefPtr<Node>(item));
    doLayout();
}

void ListView::removeItem(std::size_t index) {
    dropDetachedItems();
    if (index >= items_.size()) return;
    RefPtr<Node> item = items_[index];
    items_.erase(items_.begin() + std::ptrdiff_t(index));
    getInnerContainer()->removeChild(item.get(), true);
    doLayout();
}

void ListView::removeLastItem() {
    dropDetachedItems();
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    std::vector<RefPtr<Node>> items = std::move(items_);
    items_.clear();
    for (const RefPtr<Node>& item : items) {
        if (item->getParent() == getInnerContainer()) getInnerContainer()->removeChild(item.get(), true);
    }
    doLayout();
}

void ListView::dropDetachedItems() const {
    Layout* inner = getInnerContainer();
    std::erase_if(items_, [inner](const RefPtr<Node>& item) { return item->getParent() != inner; });
}

std::vector<Node*> ListView::getItems() const {
    dropDetachedItems();
    std::vector<Node*> items;
    items.reserve(items_.size());
    for (const RefPtr<Node>& item : items_) items.push_back(item.get());
    return items;
}

std::size_t ListView::getItemCount() const {
    dropDetachedItems();
    return items_.size();
}

Node* ListView::getItem(std::size_t index) const {
    dropDetachedItems();
    return index < items_.size() ? items_[index].get() : nullptr;
}

int ListView::getIndex(const Node* item) const {
    dropDetachedItems();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item) return int(i);
    }
    return -1;
}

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
    doLayout();
}

void ListView::doLayout() {
    Layout* inner = getInnerContainer();
    if (!inner) return;
    dropDetachedItems();
    const Size view = getContentSize();
    const bool vertical = getDirection() == Direction::Vertical;

    auto extent = [](const Node* item) {
        const Size& size = item->getContentSize();
        return Size(size.width * std::fabs(item->getScaleX()),
                    size.height * std::fabs(item->getScaleY()));
    };
    float length = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Size e = extent(items_[i].get());
        length += (vertical ? e.height : e.width) + (i > 0 ? margin_ : 0);
    }

    // Where the leading edge was: distance scrolled from the top (vertical) or left.
    Vec2 before = getInnerContainerPosition();
    float scrolled = vertical ? before.y + getInnerContainerSize().height - view.height
                              : -before.x;

    Size innerSize = vertical ? Size(view.width, std::max(length, view.height))
                              : Size(std::max(length, view.width), view.height);
    setInnerContainerSize(innerSize);
    innerSize = getInnerContainerSize();

    float cursor = vertical ? innerSize.height : 0;
    for (const RefPtr<Node>& held : items_) {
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
        item->setPosition(lowerX + anchor.x * e.width, lowerY + anchor.y * e.height);
    }

    if (vertical) {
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

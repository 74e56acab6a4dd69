/*
 * Turns touches into item callbacks. On entering the scene the menu registers one touch listener;
 * a touch that begins on an item makes it the held item, moves carry the selection from item to
 * item, and the end of the touch releases the held item and then activates it. The held item is
 * the only state these handlers share, and leaving the scene clears it. Image items stack up to
 * three sprites as children and show one of them according to their enabled and selected flags.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListener.h"
#include "engine/event/Touch.h"

namespace engine {

namespace {

// Checks the node and its ancestors up to the root, because a node inside a hidden parent still
// reports itself as visible.
bool shownInTree(const Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace

void MenuItem::activate() {
    if (enabled_ && callback_) {
        // The callback may remove this item from its menu and so drop the last other reference;
        // this one keeps it alive until the callback returns.
        RefPtr<Node> keepAlive(this);
        callback_(this);
    }
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     Callback callback) {
    return create(normalImage, selectedImage, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, Callback callback) {
    auto* item = new MenuItemImage();
    return autoreleaseIf(item, item->initWithImages(normalImage, selectedImage, disabledImage, std::move(callback)));
}

bool MenuItemImage::initWithImages(const std::string& normalImage, const std::string& selectedImage,
                                   const std::string& disabledImage, Callback callback) {
    if (!init()) return false;
    normalImage_ = Sprite::create(normalImage);
    if (!normalImage_) return false;
    // Gives null for an empty path or one equal to the normal image, so no duplicate sprite is
    // made; showImage then falls back to the normal image.
    auto optional = [&](const std::string& path) -> Sprite* {
        if (path.empty() || path == normalImage) return nullptr;
        return Sprite::create(path);
    };
    selectedImage_ = optional(selectedImage);
    disabledImage_ = optional(disabledImage);
    setAnchorPoint({0.5f, 0.5f});
    // The size comes from the normal image alone, so the touch area stays the same whichever image
    // is shown.
    setContentSize(normalImage_->getContentSize());
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (!image) continue;
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    setCallback(std::move(callback));
    showImage();
    return true;
}

// Disabled is tested before selected: an item that is both shows its disabled image, or the normal
// one if it has none. Each state change must end here, after the base class has stored the flag
// that this reads.
void MenuItemImage::showImage() {
    Sprite* shown = normalImage_;
    if (!isEnabled() && disabledImage_) shown = disabledImage_;
    else if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImage();
}

void MenuItemImage::selected() {
    MenuItem::selected();
    showImage();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    showImage();
}

std::string MenuItemImage::getDescription() const {
    return formatString("<MenuItemImage | tag = %d | name = %s | image = %s>", getTag(), getName().c_str(),
                        normalImage_ ? normalImage_->getImageName().c_str() : "");
}

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    return autoreleaseIf(menu, menu->initWithItems(items));
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    // Null entries are skipped, so a caller may pass items whose creation failed.
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

// Children are kept in ascending z order, so walking backwards finds the topmost first: where
// items at z 0 and z 1 overlap, the one at z 1 is returned. The touch is converted into each
// item's own space, which makes the test hold for scaled and rotated items too. Gives null when no
// item is hit.
MenuItem* Menu::itemAt(const Touch& touch) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Vec2 local = item->convertToNodeSpace(touch.getLocation());
        if (Rect(Vec2(), item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::onEnter() {
    Layer::onEnter();
    // A menu that left the scene without a clean-up keeps its registered listener; adding another
    // would handle each touch twice. After a clean-up the old one is no longer registered and a
    // new one is made.
    if (listener_ && listener_->isRegistered()) return;
    Director* director = Director::getInstance();
    if (!director) return;
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        // While an item is held, a second touch is refused, as is one on a disabled menu or one
        // inside a hidden parent.
        if (!enabled_ || selectedItem_ || !shownInTree(this)) return false;
        selectedItem_.reset(itemAt(*touch));
        if (!selectedItem_) return false;
        selectedItem_->selected();
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        MenuItem* current = itemAt(*touch);
        // Moving within the same item changes nothing. Sliding off leaves no held item, so ending
        // there calls nothing; sliding onto another item selects that one instead.
        if (selectedItem_ == current) return;
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_.reset(current);
        if (selectedItem_) selectedItem_->selected();
    };
    listener_->onTouchEnded = [this](Touch*, Event*) {
        // The local reference keeps the item alive through unselected and its callback, even if it
        // has left the menu.
        RefPtr<MenuItem> item = std::move(selectedItem_);
        if (!item) return;
        item->unselected();
        // An item that left the menu meanwhile does not act.
        if (item->getParent() == this) item->activate();
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_.reset();
    };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

// An item held at this moment is unselected without being activated.
void Menu::onExit() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    Layer::onExit();
}

std::string Menu::getDescription() const {
    return formatString("<Menu | tag = %d | name = %s | items = %zu>", getTag(), getName().c_str(),
                        getChildrenCount());
}

}  // namespace engine

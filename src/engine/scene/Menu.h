#pragma once
// A menu of image items. The menu claims a touch that begins on an enabled, visible item
// (hit-tested in world space against the item's content rectangle), shows that item selected
// while the touch stays on it and calls the item's callback when the touch ends on it. It
// swallows the touches it claims. Its listener has the menu's scene-graph priority. An item
// that leaves the menu while it is held does not act.

#include <functional>
#include <string>
#include <vector>

#include "engine/event/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Touch;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Calls the callback when enabled.
    virtual void activate();

protected:
    MenuItem() = default;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

class MenuItemImage : public MenuItem {
public:
    // Null when the normal image cannot be loaded; a missing selected or disabled image (or an
    // empty path) reuses the normal one. Anchored at its centre.
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, Callback callback);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;
    std::string getDescription() const override;

    Sprite* getNormalImage() const { return normalImage_; }

protected:
    MenuItemImage() = default;
    bool initWithImages(const std::string& normalImage, const std::string& selectedImage,
                        const std::string& disabledImage, Callback callback);

private:
    void showImage();
    Sprite* normalImage_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabledImage_ = nullptr;
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    template <typename... Items>
    static Menu* create(Items*... items) { return createWithItems({items...}); }

    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    std::string getDescription() const override;

    void onEnter() override;
    void onExit() override;

protected:
    Menu() = default;
    bool initWithItems(const std::vector<MenuItem*>& items);

private:
    MenuItem* itemAt(const Touch& touch) const;

    // Held: a clean-up drops the listener from the dispatcher, and the held item may leave
    // the menu while the finger is down.
    RefPtr<EventListenerTouchOneByOne> listener_;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = true;
};

}  // namespace engine

#pragma once
// A modal popup built from one layout file: the base of the game's popups and story screens.
//
// The popup opens with its content fading in while it grows from the menu scale to full
// size. Its close step (the back button, or close()) fades the content out while the popup
// shrinks back, then calls the close callback and removes the popup from its parent with
// clean-up. The close step runs once: a second press during the fade-out changes nothing, so
// whoever listens to the close hears of it exactly once.

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"
#include "util/LayoutNodes.h"
#include "util/ModalLayer.h"
#include "util/MultipleButtonsChecker.h"

namespace util {

class PopupLayer : public ModalLayer {
public:
    using CloseCallback = std::function<void()>;

    // Replaces the previous callback; an empty one is allowed.
    void setCloseCallback(CloseCallback callback) { closeCallback_ = std::move(callback); }
    // The root of the loaded layout (a child); null before loadContent.
    engine::Node* getContentNode() const { return content_; }

    // Starts the open animation.
    void onEnter() override;
    // The close step (once).
    void close();

protected:
    PopupLayer() = default;

    // The shared start of every popup's init: the modal layer, then the current language's
    // layout `fileName` as the content. The finder of the layout's nodes; nothing (logged) when
    // either fails.
    std::optional<LayoutNodes> initWithContent(const char* fileName);
    // Loads the layout file (a full content path), adds it, gives its buttons the press
    // animation and keeps it as the content node. False (logged) when it cannot be loaded.
    bool loadContent(const std::string& layoutPath);
    // The button closes the popup on the end of a touch; registered with the checker.
    void setBackButton(engine::ui::Widget* button);
    // The same for the content's "button_back" (logged by the finder when it is missing).
    void setBackButton(LayoutNodes& nodes);
    MultipleButtonsChecker& getChecker() { return checker_; }

private:
    CloseCallback closeCallback_;
    MultipleButtonsChecker checker_;
    engine::Node* content_ = nullptr;
    bool closing_ = false;
};

}  // namespace util

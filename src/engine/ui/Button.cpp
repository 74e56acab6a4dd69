/*
 * Draws one of three images, chosen by the enabled and highlighted state, with an optional title
 * over it. While nine-slice drawing is off the normal image dictates the content size, so loading
 * that image and switching the mode both end in fitToNormalImage. The title label is made on first
 * use and drawn by draw itself, with the image's zoom and tint. Font settings are stored as well
 * as passed on, so they can be set before or after the text.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/ui/WidgetDrawing.h"

namespace engine::ui {

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage) {
    auto* button = new Button();
    return autoreleaseIf(button, button->initWithImages(normalImage, pressedImage, disabledImage));
}

Button::Button() = default;
Button::~Button() = default;

bool Button::initWithImages(const std::string& normal, const std::string& pressed,
                            const std::string& disabled) {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& path) {
    normal_.load(path);
    fitToNormalImage();
}

void Button::loadTexturePressed(const std::string& path) { pressed_.load(path); }
void Button::loadTextureDisabled(const std::string& path) { disabled_.load(path); }

void Button::fitToNormalImage() {
    // Calls the base class directly, because the button's own setContentSize ignores any size in
    // exactly this state.
    if (!scale9_ && !normal_.isEmpty()) Widget::setContentSize(normal_.getSize());
}

void Button::setScale9Enabled(bool enabled) {
    // Turning nine slices off drops a size set meanwhile: a 40 by 20 image stretched to 200 by 20
    // returns to 40 by 20. Turning them on keeps the current size.
    scale9_ = enabled;
    fitToNormalImage();
}

void Button::setCapInsets(const CapInsets& insets) {
    capInsets_ = std::make_unique<CapInsets>(insets);
}

void Button::setContentSize(const Size& size) {
    // Without nine slices the size is the image's; an explicit size only counts while there
    // is no image to take it from.
    if (!scale9_ && !normal_.isEmpty()) return;
    Widget::setContentSize(size);
}

float Button::getCurrentZoom() const {
    // A zoom scale of 0.1 gives 1.1 while held, and -0.1 gives 0.9.
    return pressedAction_ && isHighlighted() && isEnabled() ? 1 + zoomScale_ : 1.0f;
}

// Makes the label with the font and size stored so far. The result can be null when the label
// cannot be created, so callers check it.
Label* Button::titleLabel() {
    if (!title_) {
        title_ = Label::create("", titleFont_, titleSize_);
        if (title_) title_->setAnchorPoint({0.5f, 0.5f});
    }
    return title_.get();
}

void Button::setTitleText(const std::string& text) {
    if (Label* label = titleLabel()) label->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

Size Button::getTitleSize() const { return title_ ? title_->getTextSize() : Size(); }

void Button::setTitleFontName(const std::string& fontPath) {
    titleFont_ = fontPath;
    if (title_) title_->setFontPath(fontPath);
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    if (title_) title_->setFontSize(size);
}

Button::State Button::getState() const {
    // Tested first, so a button disabled while held counts as disabled, not pressed.
    if (!isEnabled()) return State::Disabled;
    if (isHighlighted()) return State::Pressed;
    return State::Normal;
}

void Button::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                  const Color3B& color) {
    const Size& size = getContentSize();
    // The pivot is the middle of the button, (50, 20) for one of 100 by 40. Only the drawing
    // transform changes; the content size stays as it is.
    AffineTransform zoomed = world * zoomAbout({size.width / 2, size.height / 2}, getCurrentZoom());
    Color3B tint = isBright() ? color : dimmed(color);

    // The normal image stands in when the current state has no image of its own.
    const WidgetImage* image = &normal_;
    if (getState() == State::Disabled && !disabled_.isEmpty()) image = &disabled_;
    if (getState() == State::Pressed && !pressed_.isEmpty()) image = &pressed_;
    WidgetImage::Style style;
    style.scale9 = scale9_;
    // Null until setCapInsets is called.
    style.capInsets = capInsets_.get();
    image->draw(renderer, zoomed, Rect(0, 0, size.width, size.height), style, tint, opacity);

    if (title_ && !title_->getString().empty()) {
        // The title colour is multiplied into the tint, so the title dims together with the image.
        drawDetached(*title_, renderer, zoomed, {size.width / 2, size.height / 2}, opacity,
                     multiply(tint, titleColor_));
    }
}

std::string Button::getDescription() const {
    return formatString("<Button | tag = %d | name = %s | normal = %s>", getTag(),
                        getName().c_str(), normal_.getPath().c_str());
}

}  // namespace engine::ui

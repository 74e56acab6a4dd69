/*
 * Shows one image at its own size, or stretched to a size of the caller's choice with nine slices
 * on. Loading an image and switching the mode both end in fitToImage, which takes the size from
 * the image when nine slices are off.
 */
#include "engine/ui/ImageView.h"

#include "engine/base/Log.h"
#include "engine/ui/WidgetDrawing.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& imagePath) {
    auto* view = new ImageView();
    return autoreleaseIf(view, view->initWithImage(imagePath));
}

ImageView::ImageView() = default;
ImageView::~ImageView() = default;

bool ImageView::initWithImage(const std::string& imagePath) {
    if (!Widget::init()) return false;
    if (!imagePath.empty()) loadTexture(imagePath);
    return true;
}

void ImageView::loadTexture(const std::string& imagePath) {
    image_.load(imagePath);
    // Has no effect when the load left no image, so the view then keeps its former size.
    fitToImage();
}

void ImageView::fitToImage() {
    // Bypasses the override below, which would ignore the size.
    if (!scale9_ && !image_.isEmpty()) Widget::setContentSize(image_.getSize());
}

void ImageView::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    fitToImage();
}

void ImageView::setCapInsets(const CapInsets& insets) {
    capInsets_ = std::make_unique<CapInsets>(insets);
}

void ImageView::setContentSize(const Size& size) {
    // The image dictates the size here, so the request is dropped silently.
    if (!scale9_ && !image_.isEmpty()) return;
    Widget::setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                     const Color3B& color) {
    const Size& size = getContentSize();
    WidgetImage::Style style;
    style.scale9 = scale9_;
    // Stays null until insets are set.
    style.capInsets = capInsets_.get();
    style.flipX = flippedX_;
    image_.draw(renderer, world, Rect(0, 0, size.width, size.height), style,
                isBright() ? color : dimmed(color), opacity);
}

std::string ImageView::getDescription() const {
    return formatString("<ImageView | tag = %d | name = %s | image = %s>", getTag(),
                        getName().c_str(), image_.getPath().c_str());
}

}  // namespace engine::ui

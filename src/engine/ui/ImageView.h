#pragma once
// An image widget. Its content size follows the image unless nine-slice drawing is on, when
// the image stretches to the content size with its borders intact. Not touchable by default.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    // A missing image is logged; the view still exists, empty.
    static ImageView* create(const std::string& imagePath = "");
    ~ImageView() override;

    // Keeps nothing of the old image when the new one cannot be loaded (it is logged).
    void loadTexture(const std::string& imagePath);
    const std::string& getImagePath() const { return image_.getPath(); }
    bool hasImage() const { return !image_.isEmpty(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const CapInsets& insets);
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    void setContentSize(const Size& size) override;
    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    ImageView();
    bool initWithImage(const std::string& imagePath);

private:
    void fitToImage();

    WidgetImage image_;
    bool scale9_ = false;
    bool flippedX_ = false;
    std::unique_ptr<CapInsets> capInsets_;
};

}  // namespace engine::ui

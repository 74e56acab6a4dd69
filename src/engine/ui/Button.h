#pragma once
// A button: a normal, a pressed and a disabled image, an optional title, and the pressed
// action (the image and title zoom by the zoom scale while the button is held).
//
// The content size follows the normal image, unless nine-slice drawing is on, in which case
// the content size is kept and the images stretch to it with their borders intact.

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetImage.h"

namespace engine {
class Label;
}

namespace engine::ui {

class Button : public Widget {
public:
    // Missing images are logged; the button still exists (with nothing drawn for them).
    static Button* create(const std::string& normalImage = "", const std::string& pressedImage = "",
                          const std::string& disabledImage = "");
    ~Button() override;

    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void loadTextureNormal(const std::string& path);
    void loadTexturePressed(const std::string& path);
    void loadTextureDisabled(const std::string& path);
    const std::string& getNormalImage() const { return normal_.getPath(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Image pixels; without insets a third of each side is the border.
    void setCapInsets(const CapInsets& insets);

    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }
    bool isPressedActionEnabled() const { return pressedAction_; }
    // The held button is drawn at (1 + zoomScale) times its size; negative values shrink it.
    void setZoomScale(float scale) { zoomScale_ = scale; }
    float getZoomScale() const { return zoomScale_; }
    // The scale the images are drawn at now (1 unless held with the pressed action on).
    float getCurrentZoom() const;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontName(const std::string& fontPath);
    void setTitleFontSize(float size);
    void setTitleColor(const Color3B& color) { titleColor_ = color; }
    const Color3B& getTitleColor() const { return titleColor_; }
    // The title's laid-out size, drawn centred on the button (none without a title).
    Size getTitleSize() const;

    // Which image is drawn now.
    enum class State { Normal, Pressed, Disabled };
    State getState() const;

    void setContentSize(const Size& size) override;
    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    Button();
    bool initWithImages(const std::string& normal, const std::string& pressed,
                        const std::string& disabled);

private:
    void fitToNormalImage();
    Label* titleLabel();

    WidgetImage normal_, pressed_, disabled_;
    bool scale9_ = false;
    std::unique_ptr<CapInsets> capInsets_;
    bool pressedAction_ = false;
    float zoomScale_ = 0.1f;
    RefPtr<Label> title_;  // drawn by the button, not a child
    std::string titleFont_;
    float titleSize_ = 24;
    Color3B titleColor_;
};

}  // namespace engine::ui

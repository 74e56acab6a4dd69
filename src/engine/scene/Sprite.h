#pragma once
// An image on a quad: a whole image file or a named frame of a loaded sprite sheet. The
// content size is the frame's original size. Flipping mirrors the image, not the children.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite (no image, zero size).
    static Sprite* create();
    // Null (and a logged error) when the image cannot be loaded.
    static Sprite* create(const std::string& imagePath);
    // A frame of a sheet loaded into the director's frame cache; null when unknown.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // Changes the image; keeps the old one and returns false when the new one cannot be loaded.
    bool setTexture(const std::string& imagePath);
    bool setSpriteFrame(const std::string& frameName);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    // The path or frame name last set ("" for an empty sprite).
    const std::string& getImageName() const { return imageName_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    Sprite();
    bool initWithFile(const std::string& imagePath);
    bool initWithSpriteFrame(SpriteFrame* frame, const std::string& name);

private:
    RefPtr<SpriteFrame> frame_;
    std::string imageName_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine

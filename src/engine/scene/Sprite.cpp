/*
 * Turns an image path or a cached frame name into a SpriteFrame and draws it as one textured quad.
 * Loading comes first: the named factories and setters look the frame up, then go through
 * setSpriteFrame(SpriteFrame*), which also sets the content size. Drawing places the frame's
 * region within its original size, picks the texture corners, applies the flips and hands the quad
 * to the renderer.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

SpriteFrame* loadImageFrame(const std::string& imagePath) {
    Director* director = Director::getInstance();
    if (!director) {
        logError("Sprite: no director to load \"%s\"", imagePath.c_str());
        return nullptr;
    }
    std::string resolved = director->getFileUtils().fullPathForFilename(imagePath);
    if (resolved.empty()) {
        logError("Sprite: image \"%s\" not found", imagePath.c_str());
        return nullptr;
    }
    TextureInfo texture = director->getRenderBackend().loadTexture(resolved);
    if (!texture) {
        logError("Sprite: image \"%s\" cannot be loaded", imagePath.c_str());
        return nullptr;
    }
    auto w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    // The whole texture becomes an untrimmed frame: the region and the original size are equal, so
    // draw adds no margin around it.
    return SpriteFrame::create(texture, Rect(0, 0, w, h), false, Vec2(), Size(w, h));
}

SpriteFrame* cachedFrame(const std::string& frameName) {
    Director* director = Director::getInstance();
    // Nothing is loaded on demand here: the sheet must already be in the cache, or the lookup
    // fails and is logged.
    SpriteFrame* frame = director ? director->getSpriteFrameCache().getSpriteFrameByName(frameName) : nullptr;
    if (!frame) logError("Sprite: no sprite frame \"%s\"", frameName.c_str());
    return frame;
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    return autoreleaseIf(sprite, sprite->init());
}

Sprite* Sprite::create(const std::string& imagePath) {
    auto* sprite = new Sprite();
    return autoreleaseIf(sprite, sprite->initWithFile(imagePath));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto* sprite = new Sprite();
    return autoreleaseIf(sprite, sprite->initWithSpriteFrame(cachedFrame(frameName), frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* sprite = new Sprite();
    return autoreleaseIf(sprite, sprite->initWithSpriteFrame(frame, ""));
}

bool Sprite::initWithFile(const std::string& imagePath) {
    return initWithSpriteFrame(loadImageFrame(imagePath), imagePath);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Both loaders return null after logging, so a failed load ends here and the factories need no
    // check of their own.
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    imageName_ = name;
    return true;
}

bool Sprite::setTexture(const std::string& imagePath) {
    SpriteFrame* frame = loadImageFrame(imagePath);
    // The new frame is resolved before anything changes, so a failure leaves the old frame, size
    // and name in place.
    if (!frame) return false;
    setSpriteFrame(frame);
    imageName_ = imagePath;
    return true;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = cachedFrame(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    imageName_ = frameName;
    return true;
}

// Leaves imageName_ alone: the callers that know a name set it afterwards, and a direct call keeps
// the previous one. Null is ignored rather than clearing the image.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    setContentSize(frame->getOriginalSize());
}

std::string Sprite::getDescription() const {
    return formatString("<Sprite | tag = %d | name = %s | image = %s>", getTag(), getName().c_str(),
                        imageName_.c_str());
}

void Sprite::draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
                  const Color3B& color) {
    if (!frame_) return;
    const TextureInfo& texture = frame_->getTexture();
    const Rect& r = frame_->getRect();
    const Size size = getContentSize();
    // A trimmed frame sits inside the original size, moved by its offset.
    Rect placed((frame_->getOriginalSize().width - r.size.width) / 2 + frame_->getOffset().x,
                (frame_->getOriginalSize().height - r.size.height) / 2 + frame_->getOffset().y,
                r.size.width, r.size.height);
    // Mirrors the region's place within the content size, which matters when the trimmed margins
    // differ. With width 100, a region 60 wide and offset 10, x is (100 - 60) / 2 + 10 = 30 and
    // the right edge 90; flipped, x becomes 100 - 90 = 10.
    if (flippedX_) placed.origin.x = size.width - placed.getMaxX();
    if (flippedY_) placed.origin.y = size.height - placed.getMaxY();

    const float tw = static_cast<float>(texture.width > 0 ? texture.width : 1);
    const float th = static_cast<float>(texture.height > 0 ? texture.height : 1);
    QuadUV uv;
    if (frame_->isRotated()) {
        // Stored turned 90 degrees clockwise: the image's top-left is the region's top-right.
        float left = r.origin.x / tw, top = r.origin.y / th;
        // The rectangle keeps the upright width and height, so they trade places on the sheet: a
        // 60 x 20 image covers 20 texels across and 60 down.
        float right = (r.origin.x + r.size.height) / tw, bottom = (r.origin.y + r.size.width) / th;
        uv.topLeft = {right, top};
        uv.topRight = {right, bottom};
        uv.bottomRight = {left, bottom};
        uv.bottomLeft = {left, top};
    } else {
        float left = r.origin.x / tw, top = r.origin.y / th;
        float right = r.getMaxX() / tw, bottom = r.getMaxY() / th;
        uv.topLeft = {left, top};
        uv.topRight = {right, top};
        uv.bottomLeft = {left, bottom};
        uv.bottomRight = {right, bottom};
    }
    // Moving the quad above did not mirror the picture; swapping corners does. It comes after the
    // rotated case is resolved, so the corners are those of the upright image and one swap suits
    // both layouts.
    if (flippedX_) {
        std::swap(uv.topLeft, uv.topRight);
        std::swap(uv.bottomLeft, uv.bottomRight);
    }
    if (flippedY_) {
        std::swap(uv.topLeft, uv.bottomLeft);
        std::swap(uv.topRight, uv.bottomRight);
    }
    renderer.drawQuad(texture.id, world, placed, uv, color, opacity);
}

}  // namespace engine

#pragma once
// Sprite frames: a rectangle of a texture, either a whole image or one frame of a sprite
// sheet. The frame cache loads sheets described by property-list files (the common packer
// formats 2 and 3: "frames" with "frame"/"textureRect", "rotated"/"textureRotated",
// "offset"/"spriteOffset", "sourceSize"/"spriteSourceSize"; "metadata" naming the texture) and
// keeps every frame by name until removed or the director goes.

#include <string>
#include <unordered_map>

#include "engine/backend/Backend.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // `rectInPixels` in texture pixels with the origin at the texture's top left; a rotated
    // frame is stored turned 90 degrees clockwise in the sheet.
    static SpriteFrame* create(const TextureInfo& texture, const Rect& rectInPixels, bool rotated,
                               Vec2 offset, Size originalSize);

    const TextureInfo& getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame() = default;

    TextureInfo texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

class SpriteFrameCache {
public:
    SpriteFrameCache() = default;
    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;
    ~SpriteFrameCache();

    // Loads every frame of a sheet (a path relative to the search paths). The texture is the
    // metadata's file name next to the plist, or the plist's name with ".png". Loading a sheet
    // twice is harmless. Returns false (and logs) when the file or its texture is unusable.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrames();
    bool isSheetLoaded(const std::string& plistPath) const;

private:
    std::unordered_map<std::string, SpriteFrame*> frames_;  // retained
    std::unordered_map<std::string, bool> loadedSheets_;
};

}  // namespace engine

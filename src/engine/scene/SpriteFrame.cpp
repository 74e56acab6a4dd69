/*
 * Reads sprite sheet plists into named frames that share the sheet's texture, and keeps them for
 * lookup by name. addSpriteFramesWithFile finds the frames and the texture, then passes each
 * usable entry to addSpriteFrame, where the cache takes its own reference. Lookups hand out the
 * pointer without retaining it. A sheet is marked as loaded only at the end, so a failed load can
 * be tried again.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const TextureInfo& texture, const Rect& rectInPixels, bool rotated,
                                 Vec2 offset, Size originalSize) {
    auto* frame = new SpriteFrame();
    frame->texture_ = texture;
    frame->rect_ = rectInPixels;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return autoreleaseIf(frame, true);
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained before the old frame is released: if the same frame is added again under its name,
    // releasing first could destroy it.
    frame->retain();
    auto [it, inserted] = frames_.try_emplace(name, frame);
    if (!inserted) {
        it->second->release();
        it->second = frame;
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [name, frame] : frames_) frame->release();
    frames_.clear();
    // The sheets must be forgotten along with the frames, or loading one again would return true
    // at once and add nothing.
    loadedSheets_.clear();
}

bool SpriteFrameCache::isSheetLoaded(const std::string& plistPath) const {
    return loadedSheets_.count(plistPath) > 0;
}

namespace {

struct FrameFields {
    const char* rect;
    const char* rotated;
    const char* offset;
    const char* sourceSize;
};

// Packer format 3 renamed the keys of format 2.
constexpr FrameFields kFormat2{"frame", "rotated", "offset", "sourceSize"};
constexpr FrameFields kFormat3{"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"};

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    if (isSheetLoaded(plistPath)) return true;
    Director* director = Director::getInstance();
    if (!director) {
        logError("SpriteFrameCache: no director to load \"%s\"", plistPath.c_str());
        return false;
    }
    FileUtils& files = director->getFileUtils();
    auto plist = files.getPlistFromFile(plistPath);
    if (!plist) return false;
    const PlistValue* frames = plist->find("frames");
    if (!frames || !frames->isDictionary()) {
        logError("SpriteFrameCache: \"%s\" has no frames dictionary", plistPath.c_str());
        return false;
    }
    std::string folder;
    // The texture name is taken relative to the plist: "ui/a.plist" gives the folder "ui/", while
    // a path without a slash leaves it empty.
    if (auto slash = plistPath.rfind('/'); slash != std::string::npos) folder = plistPath.substr(0, slash + 1);
    std::string textureName;
    if (const PlistValue* metadata = plist->find("metadata")) {
        textureName = metadata->getString("textureFileName", metadata->getString("realTextureFileName"));
    }
    // Without a name in the metadata, the texture is looked for beside the plist: "ui/a.plist"
    // gives "ui/a.png".
    std::string texturePath = textureName.empty() ? plistPath.substr(0, plistPath.rfind('.')) + ".png"
                                                  : folder + textureName;
    std::string resolved = files.fullPathForFilename(texturePath);
    TextureInfo texture = resolved.empty() ? TextureInfo{} : director->getRenderBackend().loadTexture(resolved);
    if (!texture) {
        logError("SpriteFrameCache: texture \"%s\" of \"%s\" cannot be loaded", texturePath.c_str(),
                 plistPath.c_str());
        return false;
    }

    int added = 0;
    for (const auto& [name, entry] : frames->dictionary) {
        // The format is judged for each entry by its rectangle key, not by a version number in the
        // metadata.
        const FrameFields& keys = entry.find(kFormat3.rect) ? kFormat3 : kFormat2;
        float x, y, w, h;
        if (!parsePlistRect(entry.getString(keys.rect), x, y, w, h)) {
            logError("SpriteFrameCache: frame \"%s\" of \"%s\" has no usable rectangle", name.c_str(),
                     plistPath.c_str());
            continue;
        }
        float ox = 0, oy = 0;
        parsePlistPoint(entry.getString(keys.offset, "{0,0}"), ox, oy);
        float sw = w, sh = h;
        if (!parsePlistPoint(entry.getString(keys.sourceSize), sw, sh)) {
            // Set again because the failed parse may have changed one of them; the frame then
            // counts as untrimmed.
            sw = w;
            sh = h;
        }
        bool rotated = entry.getBool(keys.rotated);
        // A name already in the cache, even from another sheet, now gives this frame.
        addSpriteFrame(SpriteFrame::create(texture, Rect(x, y, w, h), rotated, Vec2(ox, oy), Size(sw, sh)), name);
        ++added;
    }
    // Skipped frames do not prevent this, so they are not retried until the cache is cleared.
    loadedSheets_[plistPath] = true;
    logDebug("SpriteFrameCache: %d frames from \"%s\"", added, plistPath.c_str());
    return true;
}

}  // namespace engine

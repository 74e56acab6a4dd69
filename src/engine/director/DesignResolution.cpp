/*
 * Computes the uniform scale and centring offset that fit a design area into a frame, and converts
 * points both ways with them, flipping y because the two origins differ.
 */
#include "engine/director/DesignResolution.h"

#include <algorithm>

namespace engine {

DesignResolution DesignResolution::showAll(Size designSize, Size frameSize) {
    DesignResolution r;
    r.designSize = designSize;
    r.frameSize = frameSize;
    // With an empty size on either side the scale stays 1, so frameToDesign never divides by zero.
    if (designSize.width > 0 && designSize.height > 0 && frameSize.width > 0 && frameSize.height > 0) {
        r.scale = std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    }
    // A 720 x 1280 design in a 1080 x 2400 frame gets scale min(1.5, 1.875) = 1.5 and offset (0,
    // 240).
    r.viewportOffset = {(frameSize.width - designSize.width * r.scale) / 2,
                        (frameSize.height - designSize.height * r.scale) / 2};
    return r;
}

Vec2 DesignResolution::frameToDesign(Vec2 framePixel) const {
    return {(framePixel.x - viewportOffset.x) / scale,
            designSize.height - (framePixel.y - viewportOffset.y) / scale};
}

Vec2 DesignResolution::designToFrame(Vec2 designPoint) const {
    return {viewportOffset.x + designPoint.x * scale,
            viewportOffset.y + (designSize.height - designPoint.y) * scale};
}

Rect DesignResolution::viewportInFrame() const {
    return {viewportOffset, designSize * scale};
}

Size designSizeForFrame(Size frameSize) {
    return frameSize.height >= frameSize.width ? Size(720, 1280) : Size(1280, 720);
}

}  // namespace engine

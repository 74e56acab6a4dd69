#pragma once
// The mapping between design points (what the game lays out in, origin bottom left) and
// frame pixels (what the backend draws in, origin top left) under the show-all policy: the
// whole design area is scaled uniformly to fit the frame and centred, with bars on two sides
// when the aspect ratios differ. Nothing is cropped or stretched.

#include "engine/base/Geometry.h"

namespace engine {

struct DesignResolution {
    Size designSize;
    Size frameSize;
    float scale = 1;        // frame pixels per design point
    Vec2 viewportOffset;    // frame pixels from the frame's top-left to the design area's

    static DesignResolution showAll(Size designSize, Size frameSize);

    Vec2 frameToDesign(Vec2 framePixel) const;
    Vec2 designToFrame(Vec2 designPoint) const;
    // The design area in frame pixels.
    Rect viewportInFrame() const;
};

// The game's design size for a frame: 720 x 1280 when the frame is at least as high as wide,
// else 1280 x 720.
Size designSizeForFrame(Size frameSize);

}  // namespace engine

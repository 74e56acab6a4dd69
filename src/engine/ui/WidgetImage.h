#pragma once
// The image a widget draws (a button state, an image view): a texture loaded by content path,
// drawn stretched over a rectangle or in nine slices. Not a node; the widget that holds it
// draws it from its own draw().

#include <string>

#include "engine/backend/Backend.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Renderer;
}

namespace engine::ui {

// Border widths of a nine-slice image, in image pixels.
struct CapInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class WidgetImage {
public:
    // Loads the image; "" clears it. A file that cannot be loaded is logged and leaves the
    // image empty. Returns whether an image is loaded.
    bool load(const std::string& path);
    void clear();

    bool isEmpty() const { return !texture_; }
    const std::string& getPath() const { return path_; }
    // The image's own size in points (0 x 0 when empty).
    Size getSize() const;

    struct Style {
        bool scale9 = false;
        const CapInsets* capInsets = nullptr;  // null: a third of each side
        bool flipX = false;
    };
    // Draws over `rect` (content space, mapped by `world`).
    void draw(Renderer& renderer, const AffineTransform& world, const Rect& rect,
              const Style& style, const Color3B& color, std::uint8_t opacity) const;

private:
    TextureInfo texture_;
    std::string path_;
};

}  // namespace engine::ui

/*
 * Loads a texture through the director's file lookup and render backend, and draws it as one
 * stretched quad or as up to nine slices. The texture and its path are set and cleared together,
 * so a failed load leaves neither behind. Drawing changes nothing in the image; the look comes in
 * through the style.
 */
#include "engine/ui/WidgetImage.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

namespace engine::ui {

bool WidgetImage::load(const std::string& path) {
    if (path.empty()) {
        clear();
        return false;
    }
    // Loading the path already held costs nothing. After a failure the path is empty, so the same
    // call tries again.
    if (path == path_ && texture_) return true;
    Director* director = Director::getInstance();
    if (!director) {
        logError("widget image \"%s\": no director", path.c_str());
        clear();
        return false;
    }
    std::string full = director->getFileUtils().fullPathForFilename(path);
    TextureInfo texture;
    // An unresolved path skips the backend and falls into the same error branch as a texture that
    // fails to load.
    if (!full.empty()) texture = director->getRenderBackend().loadTexture(full);
    if (!texture) {
        logError("widget image \"%s\" cannot be loaded", path.c_str());
        clear();
        return false;
    }
    texture_ = texture;
    path_ = path;
    return true;
}

void WidgetImage::clear() {
    texture_ = {};
    path_.clear();
}

Size WidgetImage::getSize() const {
    return texture_ ? Size(float(texture_.width), float(texture_.height)) : Size();
}

void WidgetImage::draw(Renderer& renderer, const AffineTransform& world, const Rect& rect,
                       const Style& style, const Color3B& color, std::uint8_t opacity) const {
    if (!texture_ || rect.size.width <= 0 || rect.size.height <= 0) return;
    const float texW = float(texture_.width), texH = float(texture_.height);

    auto quad = [&](float x0, float x1, float y0, float y1, float u0, float u1, float v0,
                    float v1) {
        // v runs from the texture's top; y from the rectangle's bottom.
        if (x1 <= x0 || y1 <= y0) return;
        if (style.flipX) {
            u0 = 1 - u0;
            u1 = 1 - u1;
        }
        QuadUV uv;
        uv.bottomLeft = {u0, v1};
        uv.bottomRight = {u1, v1};
        uv.topLeft = {u0, v0};
        uv.topRight = {u1, v0};
        renderer.drawQuad(texture_.id, world, Rect(x0, y0, x1 - x0, y1 - y0), uv, color, opacity);
    };

    if (!style.scale9) {
        quad(rect.getMinX(), rect.getMaxX(), rect.getMinY(), rect.getMaxY(), 0, 1, 0, 1);
        return;
    }

    // Without given insets an image of 90 x 60 gets side borders of 30 and top and bottom borders
    // of 20.
    CapInsets insets = style.capInsets ? *style.capInsets
                                       : CapInsets{texW / 3, texH / 3, texW / 3, texH / 3};
    // Left and top are limited first, and right and bottom get at most what remains: at a width of
    // 30, borders of 20 and 20 become 20 and 10. The slices thus cannot overlap in the image.
    insets.left = std::min(insets.left, texW);
    insets.right = std::min(insets.right, texW - insets.left);
    insets.top = std::min(insets.top, texH);
    insets.bottom = std::min(insets.bottom, texH - insets.top);
    // Borders shrink together when the rectangle is narrower than they are.
    float sx = std::min(1.0f, rect.size.width / std::max(insets.left + insets.right, 1e-3f));
    // With borders of 30 and 30 in a height of 40 the factor is 2/3, so each takes 20 and the
    // middle row vanishes. The small minimum avoids a division by zero when both borders are 0.
    float sy = std::min(1.0f, rect.size.height / std::max(insets.top + insets.bottom, 1e-3f));
    // The swap comes after the limits and before the columns are placed, so the left column gets
    // the width of the border it will show.
    if (style.flipX) std::swap(insets.left, insets.right);

    const float xs[4] = {rect.getMinX(), rect.getMinX() + insets.left * sx,
                         rect.getMaxX() - insets.right * sx, rect.getMaxX()};
    const float ys[4] = {rect.getMinY(), rect.getMinY() + insets.bottom * sy,
                         rect.getMaxY() - insets.top * sy, rect.getMaxY()};
    // For a width of 90 with left 10 and right 20, flipped, the swapped insets give 0, 20/90,
    // 80/90, 1. Mirroring turns these into 1, 70/90, 10/90, 0, so the left column shows the
    // image's last 20 pixels.
    float us[4] = {0, insets.left / texW, 1 - insets.right / texW, 1};
    if (style.flipX) {
        // Mirrored (insets already swapped): the left slice shows the image's right border.
        for (float& u : us) u = 1 - u;
    }
    // Rows are counted from the bottom, as in ys, so v starts at 1 and falls to 0.
    const float vs[4] = {1, 1 - insets.bottom / texH, insets.top / texH, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            QuadUV uv;
            float u0 = us[col], u1 = us[col + 1];
            float vBottom = vs[row], vTop = vs[row + 1];
            uv.bottomLeft = {u0, vBottom};
            uv.bottomRight = {u1, vBottom};
            uv.topLeft = {u0, vTop};
            uv.topRight = {u1, vTop};
            // Borders of zero width and a squeezed-out middle give empty cells, which are left
            // out.
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            renderer.drawQuad(texture_.id, world,
                              Rect(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]),
                              uv, color, opacity);
        }
    }
}

}  // namespace engine::ui

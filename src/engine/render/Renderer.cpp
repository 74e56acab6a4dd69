/*
 * Flattens a node tree into vertices, indices and draw calls, then replays them to the backend.
 * drawFrame() resets the lists and lets visit() recurse; nodes call back into drawQuad() from
 * their draw(), which adds to the last draw call or starts one. Two pieces of state steer that:
 * the top of clipStack_ is the clip a new draw call takes, and batchOpen_ tells whether the last
 * one may grow. drawQuad() needs a clip on the stack, so drawFrame() has to have begun.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// The product is scaled back to 0..255 and rounded down: 128 by 128 gives 64, while 255 leaves the
// other factor as it is.
std::uint8_t multiply(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

Color3B multiply(const Color3B& a, const Color3B& b) {
    return {multiply(a.r, b.r), multiply(a.g, b.g), multiply(a.b, b.b)};
}

// Edges are rounded to the nearest pixel: rounding outward would let a sliver of the next list
// item show at a clipped edge when the design is scaled.
PixelRect toPixels(const Rect& r) {
    int left = static_cast<int>(std::lround(r.getMinX()));
    int top = static_cast<int>(std::lround(r.getMinY()));
    int right = static_cast<int>(std::lround(r.getMaxX()));
    int bottom = static_cast<int>(std::lround(r.getMaxY()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Rectangles that do not meet give a width or height of 0, not a negative one, and an empty clip
// stays empty however often it is narrowed further.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

Renderer::Renderer(RenderBackend& backend) : backend_(backend) {}

// With scale 2, a design height of 640 and a vertical offset of 10, design y 0 lands on frame y
// 1290 and design y 640 on 10.
void Renderer::drawFrame(Node* root, const DesignResolution& resolution) {
    // Design points (y up) to frame pixels (y down) with the letter-box offset.
    designToFrame_ = AffineTransform{resolution.scale, 0, 0, -resolution.scale, resolution.viewportOffset.x,
                                     resolution.viewportOffset.y + resolution.designSize.height * resolution.scale};
    quads_ = 0;
    vertices_.clear();
    indices_.clear();
    drawList_.clear();
    batchOpen_ = false;
    clipStack_.clear();
    // Show-all letter-boxing: nothing is drawn into the bars, whatever lies outside the design area.
    clipStack_.push_back(toPixels(designToFrame_.apply(Rect(Vec2(), resolution.designSize))));
    if (root) visit(root, AffineTransform::identity(), 255, Color3B::white());
}

void Renderer::presentFrame() {
    backend_.beginFrame();
    const PixelRect* clip = nullptr;
    for (const DrawCall& call : drawList_) {
        if (!clip || call.clip != *clip) {
            clip = &call.clip;
            backend_.setClip(clip);
        }
        backend_.drawTriangles(call.texture, vertices_.data() + call.firstVertex, call.vertexCount,
                               indices_.data() + call.firstIndex, call.indexCount);
    }
    backend_.endFrame();
}

void Renderer::visit(Node* node, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
                     const Color3B& parentColor) {
    if (!node->isVisible()) return;
    const AffineTransform world = parentWorld * node->getNodeToParentTransform();
    const std::uint8_t opacity = multiply(node->getOpacity(), parentOpacity);
    const Color3B color = multiply(node->getColor(), parentColor);
    // Without cascading the children start again from 255: under a parent at 128, a child at 200
    // is drawn at 200 and not at 100.
    const std::uint8_t passedOpacity = node->isCascadeOpacityEnabled() ? opacity : 255;
    const Color3B passedColor = node->isCascadeColorEnabled() ? color : Color3B::white();

    const bool clips = node->isClippingEnabled();
    if (clips) {
        const PixelRect clip = intersect(
            toPixels((designToFrame_ * world).apply(Rect(Vec2(), node->getContentSize()))), clipStack_.back());
        // A draw call carries one clip, so the batch ends before the clip changes, here and again
        // when it is restored.
        closeBatch();
        clipStack_.push_back(clip);
    }

    const auto& children = node->getChildren();
    std::size_t i = 0;
    // This relies on the children being sorted by z order: the loop stops at the first one not
    // below 0, and those before it are drawn behind the node.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visit(children[i], world, passedOpacity, passedColor);
    }
    node->draw(*this, world, opacity, color);
    for (; i < children.size(); ++i) visit(children[i], world, passedOpacity, passedColor);

    if (clips) {
        closeBatch();
        clipStack_.pop_back();
    }
}

bool Renderer::isClippedAway(const AffineTransform& world, const Rect& rect) const {
    if (clipStack_.empty()) return false;
    const PixelRect shown = intersect(toPixels((designToFrame_ * world).apply(rect)), clipStack_.back());
    return shown.width == 0 || shown.height == 0;
}

void Renderer::drawQuad(TextureId texture, const AffineTransform& world, const Rect& rect, const QuadUV& uv,
                        const Color3B& color, std::uint8_t opacity) {
    if (opacity == 0 || rect.size.width == 0 || rect.size.height == 0) return;
    if (!batchOpen_ || drawList_.back().texture != texture) {
        drawList_.push_back({texture, clipStack_.back(), static_cast<int>(vertices_.size()), 0,
                             static_cast<int>(indices_.size()), 0});
        batchOpen_ = true;
    }
    DrawCall& call = drawList_.back();
    const AffineTransform toFrame = designToFrame_ * world;
    // Indices count from the draw call's first vertex: its second quad has base 4 and adds 4, 5,
    // 6, 6, 5, 7.
    const int base = call.vertexCount;
    auto corner = [&](float x, float y, Vec2 texel) {
        Vec2 p = toFrame.apply(Vec2(x, y));
        vertices_.push_back(Vertex{p.x, p.y, texel.x, texel.y, color.r, color.g, color.b, opacity});
    };
    corner(rect.getMinX(), rect.getMinY(), uv.bottomLeft);
    corner(rect.getMaxX(), rect.getMinY(), uv.bottomRight);
    corner(rect.getMinX(), rect.getMaxY(), uv.topLeft);
    corner(rect.getMaxX(), rect.getMaxY(), uv.topRight);
    for (int index : {0, 1, 2, 2, 1, 3}) indices_.push_back(base + index);
    call.vertexCount += 4;
    call.indexCount += 6;
    ++quads_;
}

// Only the flag changes; the next draw call is made when a quad arrives, so the list holds no
// empty ones.
void Renderer::closeBatch() { batchOpen_ = false; }

}  // namespace engine

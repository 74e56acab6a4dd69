#pragma once
// Draws a scene graph through the render backend. It walks the tree back to front, composes
// world transforms, cascades opacity and colour, maps design points to frame pixels and
// batches consecutive quads of one texture into one draw call. Clipping nodes narrow the
// backend's clip rectangle for their children. Vertex and index buffers are reused from frame
// to frame.

#include <cstdint>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/director/DesignResolution.h"

namespace engine {

class Node;

// Texture coordinates of a quad's corners (0..1, origin at the texture's top left).
struct QuadUV {
    Vec2 bottomLeft{0, 1}, bottomRight{1, 1}, topLeft{0, 0}, topRight{1, 0};
};

class Renderer {
public:
    explicit Renderer(RenderBackend& backend);

    // One frame: beginFrame, the tree, endFrame.
    void renderFrame(Node* root, const DesignResolution& resolution);

    // Called by nodes from draw(): a rectangle of content space (`rect`), mapped by `world`.
    void drawQuad(TextureId texture, const AffineTransform& world, const Rect& rect,
                  const QuadUV& uv, const Color3B& color, std::uint8_t opacity);

    RenderBackend& getBackend() { return backend_; }
    int getDrawCallCount() const { return drawCalls_; }
    int getQuadCount() const { return quads_; }

private:
    void visit(Node* node, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               const Color3B& parentColor);
    void flush();

    RenderBackend& backend_;
    AffineTransform designToFrame_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    TextureId batchTexture_ = kNoTexture;
    std::vector<PixelRect> clipStack_;
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace engine

#pragma once
// Draws a scene graph through the render backend, in two steps. drawFrame walks the tree back
// to front, composes world transforms, cascades opacity and colour, maps design points to frame
// pixels and builds the frame's draw list: consecutive quads of one texture become one draw
// call, each under the clip rectangle in force (clipping nodes narrow it for their children).
// presentFrame hands the list to the backend (beginFrame, the clips and draw calls in order,
// endFrame). The list's buffers are reused from frame to frame.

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

    // Builds the frame's draw list from the tree (the backend is only asked for textures).
    void drawFrame(Node* root, const DesignResolution& resolution);
    // Has the backend draw the list and show the frame.
    void presentFrame();

    // Called by nodes from draw(): a rectangle of content space (`rect`), mapped by `world`.
    void drawQuad(TextureId texture, const AffineTransform& world, const Rect& rect,
                  const QuadUV& uv, const Color3B& color, std::uint8_t opacity);

    // True when a rectangle of content space, mapped by `world`, lies wholly outside the clip
    // in force: nothing of it would show (nodes may then skip making what it needs).
    bool isClippedAway(const AffineTransform& world, const Rect& rect) const;

    RenderBackend& getBackend() { return backend_; }
    int getDrawCallCount() const { return static_cast<int>(drawList_.size()); }
    int getQuadCount() const { return quads_; }

private:
    // One draw call of the list: its vertices, and its indices counted from its first vertex.
    struct DrawCall {
        TextureId texture = kNoTexture;
        PixelRect clip;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    void visit(Node* node, const AffineTransform& parentWorld, std::uint8_t parentOpacity,
               const Color3B& parentColor);
    // Ends the draw call being filled; the next quad starts another.
    void closeBatch();

    RenderBackend& backend_;
    AffineTransform designToFrame_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCall> drawList_;
    bool batchOpen_ = false;  // the last draw call takes more quads of its texture
    std::vector<PixelRect> clipStack_;
    int quads_ = 0;
};

}  // namespace engine

#pragma once
// The desktop renderer: the engine's triangles drawn through SDL_Renderer (SDL_RenderGeometry),
// images from PNG through SDL_image, text through SDL_ttf.
//
// Windowed, frames are drawn straight to the window; a capture has the director draw the scene
// once more into an offscreen texture, which is read back (a shown frame cannot be).
// Headless, frames are drawn by SDL's software renderer into a surface of the requested size.
// A window opens where the player left it when its remembered place is still on a screen, else
// centred at the same share of the screen's usable height whatever its density (a window sized
// in pixels would be small on a high-density screen). F11 and Alt+Enter (SdlInputBackend) toggle
// fullscreen on the desktop's mode; the frame follows the window's size, letter-boxed by the
// design resolution.
// Textures (images and texts) belong to this object and live until releaseTexture() or its
// destruction (a text's texture is shared by the texts that render the same run, and kept a
// while after the last lets it go); an image path is loaded once and then served from the cache. Images asked for
// ahead are read by a PictureDecoder's worker and become textures a few a frame.

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/backend/Backend.h"
#include "engine/backend/WindowPlacement.h"
#include "engine/sdl/PictureDecoder.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct SdlVideoOptions {
    bool headless = false;
    int width = 720;   // frame (headless) or window size; 0: the design size fitted to the screen
    int height = 1280;
    std::string title = "hairball";
    // Where the window was last time; used when no size is given and it is still on a screen.
    std::optional<WindowPlacement> placement;
    // The window's icon: a PNG path (empty: none).
    std::string iconPath;
    // Font used for runs without a font path and when a named font cannot be opened.
    std::string systemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

class SdlRenderBackend final : public RenderBackend {
public:
    // Needs a started SdlRuntime. Returns null (and logs) when no window or renderer can be made.
    static std::unique_ptr<SdlRenderBackend> create(const SdlVideoOptions& options);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    TextureInfo loadTexture(const std::string& resolvedPath) override;
    void prefetchTextures(const std::vector<std::string>& resolvedPaths) override;
    void uploadPrefetched() override;
    TextureInfo renderText(const TextRun& run) override;
    TextExtent measureText(const TextRun& run) override;
    void releaseTexture(TextureId id) override;

    int frameWidth() const override { return frameWidth_; }
    int frameHeight() const override { return frameHeight_; }

    void beginFrame() override;
    void setClip(const PixelRect* rect) override;
    void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) override;
    void endFrame() override;
    bool captureScreen(const std::string& pngPath) override;
    bool readFrame(FramePixels& out) override;
    bool beginCapture() override;

    bool headless() const { return window_ == nullptr; }
    void setTitle(const std::string& title);
    // The window's place now (nothing when headless), for opening there next time.
    std::optional<WindowPlacement> placement() const;
    void toggleFullscreen();
    // The window's id for matching window events (0 when headless).
    unsigned windowId() const;
    // Follows a change of the window's drawable size. Returns true when the frame size changed.
    bool updateFrameSize();
    // Window points to frame pixels (they differ on high-density screens).
    float pointsToPixelsX() const { return pointScaleX_; }
    float pointsToPixelsY() const { return pointScaleY_; }
    // The number of live textures (images and texts).
    std::size_t textureCount() const { return textures_.size(); }

private:
    SdlRenderBackend() = default;
    // An open font, and the advances and kerning of the glyphs measured in it so far.
    struct Face {
        TTF_Font* font = nullptr;  // null: could not be opened
        std::unordered_map<char32_t, int> advances;
        std::unordered_map<std::uint64_t, int> kernings;  // by (previous << 32 | code)
        bool kernsChecked = false;
        bool kerns = false;  // whether the font has kerning pairs at all
        int advance(char32_t code);
        int kerning(char32_t previous, char32_t code);
    };
    // The font of a path and size (the system font when it cannot be opened); null when not
    // even the system font opens.
    Face* face(const std::string& path, int pixelSize);
    TextureId keep(SDL_Texture* texture);
    void destroyTexture(TextureId id);
    // A texture of a picture in the decoder's format; frees the surface.
    TextureInfo makeImageTexture(const std::string& resolvedPath, SDL_Surface* picture);

    bool placeWindow(const SdlVideoOptions& options, int width, int height);

    SDL_Window* window_ = nullptr;
    WindowPlacement windowed_;  // the last windowed place, kept while fullscreen
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless frame
    SDL_Texture* captureTarget_ = nullptr;  // windowed: the frame drawn for a capture
    bool capturing_ = false;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    float pointScaleX_ = 1.0f;
    float pointScaleY_ = 1.0f;
    std::string systemFontPath_;

    TextureId nextId_ = 1;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_map<std::string, TextureInfo> imageCache_;
    std::unique_ptr<PictureDecoder> decoder_;

    // Text textures are shared by every text that renders the same run; released by all, one
    // is kept until the unused ones pass a budget, oldest going first.
    struct SharedText {
        TextureInfo info;
        std::string key;
        int users = 0;
        std::size_t bytes() const { return std::size_t(info.width) * std::size_t(info.height) * 4; }
    };
    static constexpr std::size_t kUnusedTextBytesKept = 8u << 20;
    std::unordered_map<std::string, TextureId> textByKey_;
    std::unordered_map<TextureId, SharedText> texts_;
    std::list<TextureId> unusedTexts_;
    std::size_t unusedTextBytes_ = 0;
    std::map<std::pair<std::string, int>, Face> fonts_;
};

}  // namespace engine

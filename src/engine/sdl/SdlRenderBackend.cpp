/*
 * Draws triangles, pictures and text with SDL's renderer, either into a window or, headless, into
 * a surface in memory. Textures live in textures_ under ids; pictures are also found by path and
 * texts by a key of size, font and content, so equal requests share one texture. Pictures are
 * decoded by a PictureDecoder and turned into textures here, on demand or a few each frame. A
 * frame runs from beginFrame() through setClip() and drawTriangles() to endFrame(), and a window's
 * screenshot needs beginCapture() before that frame and captureScreen() after it.
 */
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {

namespace {

// The 9:16 design shape: the headless frame's default size, the shape of a new window and the
// measure for the upload budget.
constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

// The share of the usable screen height the window opens at, leaving room for its title bar.
constexpr double kScreenHeightShare = 0.92;
// A remembered window must show at least this much of itself on a screen to open there.
constexpr int kLeastVisible = 64;

// The portrait design shape at a fixed share of the screen's usable height (in window points,
// so the same on a high-density screen as on a normal one), narrowed to fit its width.
void fitWindowToScreen(int& width, int& height) {
    width = kDesignWidth;
    height = kDesignHeight;
    SDL_Rect usable;
    // If the screen cannot be asked, the plain design size set above stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The smaller scale wins. A usable area of 1920x1040 gives 1040 * 0.92 / 1280 = 0.7475 by
    // height and 2.67 by width, so the window becomes 538x957.
    const double scale = std::min(usable.h * kScreenHeightShare / kDesignHeight, double(usable.w) / kDesignWidth);
    width = std::max(1, int(std::lround(kDesignWidth * scale)));
    height = std::max(1, int(std::lround(kDesignHeight * scale)));
}

// Whether enough of the rectangle lies on one of the screens (one may have gone since).
bool onSomeScreen(const WindowPlacement& place) {
    const SDL_Rect window{place.x, place.y, place.width, place.height};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds, shown;
        if (SDL_GetDisplayUsableBounds(display, &bounds) != 0) continue;
        // The visible part must be large enough in both directions on a single screen; parts on
        // two screens are not added up. At x = 1880 on a screen 1920 wide only 40 columns show,
        // which is too few.
        if (SDL_IntersectRect(&window, &bounds, &shown) && shown.w >= kLeastVisible && shown.h >= kLeastVisible) {
            return true;
        }
    }
    return false;
}

// The renderer's first texture format with alpha (the one it draws fastest), else ARGB8888.
std::uint32_t texturePixelFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 format = info.texture_formats[i];
            if (SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_FOURCC(format)) return format;
        }
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

// Gives null when the window, surface or renderer cannot be made; the half-built backend is then
// cleaned up by its destructor, which checks each pointer. The decoder comes last because its
// pixel format is taken from the renderer.
std::unique_ptr<SdlRenderBackend> SdlRenderBackend::create(const SdlVideoOptions& options) {
    std::unique_ptr<SdlRenderBackend> backend(new SdlRenderBackend());
    backend->systemFontPath_ = options.systemFontPath;
    int width = options.width;
    int height = options.height;
    if (options.headless) {
        // One missing dimension replaces both, so 500x0 becomes 720x1280.
        if (width <= 0 || height <= 0) {
            width = kDesignWidth;
            height = kDesignHeight;
        }
        backend->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!backend->surface_) {
            logError("cannot make a %dx%d frame: %s", width, height, SDL_GetError());
            return nullptr;
        }
        // The renderer draws straight into surface_, which is why captureScreen() and readFrame()
        // can read the frame from there.
        backend->renderer_ = SDL_CreateSoftwareRenderer(backend->surface_);
        if (!backend->renderer_) {
            logError("cannot make the software renderer: %s", SDL_GetError());
            return nullptr;
        }
        backend->frameWidth_ = width;
        backend->frameHeight_ = height;
    } else {
        if (width <= 0 || height <= 0) fitWindowToScreen(width, height);
        // The drawing surface the game asks for: 8 bits a colour channel and alpha, a 24-bit
        // depth and an 8-bit stencil buffer (used by SDL's OpenGL renderers).
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        // The window must come after the attributes above, as SDL applies them when it makes an
        // OpenGL window and its context.
        if (!backend->placeWindow(options, width, height)) return nullptr;
        // Drawing into textures is asked for because beginCapture() redirects a frame into one.
        backend->renderer_ = SDL_CreateRenderer(backend->window_, -1,
                                                SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!backend->renderer_) {
            logInfo("no accelerated renderer (%s); using the software renderer", SDL_GetError());
            backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (!backend->renderer_) {
            logError("cannot make a renderer: %s", SDL_GetError());
            return nullptr;
        }
        // An OpenGL renderer re-creates the window, which hides and shows it once more. That is
        // no minimising by the player: left in the queue it would send the game to the
        // background and back (saving, counting a second start) before the first frame.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
        // Called for the sizes and scales it stores; whether they changed does not matter here.
        backend->updateFrameSize();
    }
    // Triangles without a texture take their blending from the renderer, those with one from the
    // texture, which keep() sets.
    SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
    backend->decoder_ = std::make_unique<PictureDecoder>(texturePixelFormat(backend->renderer_));
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(backend->renderer_, &info) == 0) {
        logInfo("renderer %s, frame %dx%d%s", info.name, backend->frameWidth_, backend->frameHeight_,
                options.headless ? ", headless" : "");
    }
    return backend;
}

// Goes from the dependent to what it depends on: textures before the renderer that made them, and
// the renderer before the surface or window it draws to. Text textures are in textures_ as well,
// so the one loop covers them.
SdlRenderBackend::~SdlRenderBackend() {
    decoder_.reset();  // its worker reads with SDL_image, which must still be there
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    for (auto& [key, opened] : fonts_) {
        if (opened.font) TTF_CloseFont(opened.font);
    }
    if (captureTarget_) SDL_DestroyTexture(captureTarget_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

// A remembered placement counts only if the options set no width and enough of it is still on a
// screen; otherwise the window is centred at the given size.
bool SdlRenderBackend::placeWindow(const SdlVideoOptions& options, int width, int height) {
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    const bool remembered = options.width <= 0 && options.placement && options.placement->width > 0 &&
                            options.placement->height > 0 && onSomeScreen(*options.placement);
    if (remembered) {
        x = options.placement->x;
        y = options.placement->y;
        width = options.placement->width;
        height = options.placement->height;
    }
#ifdef __EMSCRIPTEN__
    // SDL would write a window's title over the page's own, which speaks the player's language.
    const char* title = nullptr;
#else
    const char* title = options.title.c_str();
#endif
    window_ = SDL_CreateWindow(title, x, y, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        logError("cannot open a window: %s", SDL_GetError());
        return false;
    }
    if (!options.iconPath.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconPath.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            logError("cannot read the window's icon \"%s\": %s", options.iconPath.c_str(), IMG_GetError());
        }
    }
    // Read back because a centred window has no coordinates until it exists, and the system may
    // have changed the size. It must happen before going fullscreen, so that there is a windowed
    // place to report.
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    if (remembered && options.placement->fullscreen) toggleFullscreen();
    return true;
}

void SdlRenderBackend::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

// While fullscreen, the place reported is the last windowed one, so a later start can open there
// and still leave fullscreen to a sensible size.
std::optional<WindowPlacement> SdlRenderBackend::placement() const {
    if (!window_) return std::nullopt;
    WindowPlacement place = windowed_;
    // SDL's desktop fullscreen constant includes the plain fullscreen bit, so either kind makes
    // this true.
    place.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!place.fullscreen) {
        SDL_GetWindowPosition(window_, &place.x, &place.y);
        SDL_GetWindowSize(window_, &place.width, &place.height);
    }
    return place;
}

void SdlRenderBackend::toggleFullscreen() {
    if (!window_) return;
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!fullscreen) {
        // Saved before the switch, since afterwards SDL would give the fullscreen size.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logError("cannot %s fullscreen: %s", fullscreen ? "leave" : "go", SDL_GetError());
    }
}

unsigned SdlRenderBackend::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0u; }

// Tells whether the pixel size changed, but refreshes the point scales either way. A window of
// 538x957 points with 1076x1914 pixels has a scale of 2. Without a window the size stays as
// create() set it.
bool SdlRenderBackend::updateFrameSize() {
    if (!window_) return false;
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight) != 0) {
        // Falls back to the size in points, which makes both scales 1.
        SDL_GetWindowSize(window_, &pixelWidth, &pixelHeight);
    }
    SDL_GetWindowSize(window_, &pointWidth, &pointHeight);
    // At least one pixel each way, so a window reporting no area does not produce a frame of size
    // zero.
    pixelWidth = std::max(1, pixelWidth);
    pixelHeight = std::max(1, pixelHeight);
    pointScaleX_ = pointWidth > 0 ? float(pixelWidth) / float(pointWidth) : 1.0f;
    pointScaleY_ = pointHeight > 0 ? float(pixelHeight) / float(pointHeight) : 1.0f;
    if (pixelWidth == frameWidth_ && pixelHeight == frameHeight_) return false;
    frameWidth_ = pixelWidth;
    frameHeight_ = pixelHeight;
    return true;
}

// Takes over the texture, which lives until destroyTexture() or the destructor. Ids count up
// instead of being reused, so an old id does not come to mean a newer texture.
TextureId SdlRenderBackend::keep(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const TextureId id = nextId_++;
    textures_.emplace(id, texture);
    return id;
}

// Takes over the picture and frees it on success and failure alike, so callers must not touch it
// afterwards.
TextureInfo SdlRenderBackend::makeImageTexture(const std::string& resolvedPath, SDL_Surface* picture) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, picture->format->format, SDL_TEXTUREACCESS_STATIC, picture->w, picture->h);
    TextureInfo info{kNoTexture, picture->w, picture->h};
    // A failed copy is treated like a failed creation, so no texture with undefined content gets
    // an id.
    if (texture && SDL_UpdateTexture(texture, nullptr, picture->pixels, picture->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    SDL_FreeSurface(picture);
    if (!texture) {
        logError("cannot make a texture of \"%s\": %s", resolvedPath.c_str(), SDL_GetError());
        // Nothing is cached here, so the next request for the path tries again.
        return {};
    }
    info.id = keep(texture);
    imageCache_.emplace(resolvedPath, info);
    return info;
}

// Requests for one path share an id, and unlike texts pictures have no count of users: one
// releaseTexture() ends the texture for all who hold it.
TextureInfo SdlRenderBackend::loadTexture(const std::string& resolvedPath) {
    if (auto cached = imageCache_.find(resolvedPath); cached != imageCache_.end()) return cached->second;
    DecodedPicture picture = decoder_->take(resolvedPath);
    if (!picture.surface) {
        logError("cannot read image \"%s\": %s", resolvedPath.c_str(), picture.error.c_str());
        return {};
    }
    return makeImageTexture(resolvedPath, picture.surface);
}

void SdlRenderBackend::prefetchTextures(const std::vector<std::string>& resolvedPaths) {
    std::vector<std::string> wanted;
    for (const std::string& path : resolvedPaths) {
        if (!imageCache_.contains(path)) wanted.push_back(path);
    }
    decoder_->enqueue(wanted);
}

void SdlRenderBackend::uploadPrefetched() {
    // About two full-screen pictures a frame: a copy of some 7 MB, a millisecond or two.
    constexpr long kPixelsPerFrame = 2L * kDesignWidth * kDesignHeight;
    long pixels = 0;
    std::string path;
    DecodedPicture picture;
    // The budget of 1,843,200 pixels is checked before a picture is taken, so the last one may
    // exceed it. A picture larger than the whole budget still goes up in a single frame instead of
    // waiting forever.
    while (pixels < kPixelsPerFrame && decoder_->takeReady(path, picture)) {
        // A picture that cannot be read is left to the loadTexture() that wants it, which says so.
        if (!picture.surface) continue;
        pixels += long(picture.surface->w) * picture.surface->h;
        // loadTexture() may have made this picture in the meantime. A second texture would not
        // enter the cache, and nobody would know its id to release it.
        if (imageCache_.contains(path)) {
            SDL_FreeSurface(picture.surface);
            continue;
        }
        makeImageTexture(path, picture.surface);
    }
}

// Gives the font at a pixel size, using the system font for an empty path or one that does not
// open. The fallback calls this method once more, and that ends because the system font's own
// failure returns null.
SdlRenderBackend::Face* SdlRenderBackend::face(const std::string& path, int pixelSize) {
    const std::string& wanted = path.empty() ? systemFontPath_ : path;
    const auto key = std::make_pair(wanted, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) {
        if (found->second.font || wanted == systemFontPath_) return found->second.font ? &found->second : nullptr;
        return face(std::string(), pixelSize);
    }
    TTF_Font* opened = TTF_OpenFont(wanted.c_str(), pixelSize);
    // The entry is made even when opening failed; its null font marks the failure, so the file is
    // not tried or reported again.
    Face& made = fonts_[key];
    made.font = opened;
    if (opened) return &made;
    if (wanted == systemFontPath_) {
        logError("cannot open the system font \"%s\": %s", wanted.c_str(), TTF_GetError());
        return nullptr;
    }
    logError("cannot open font \"%s\" (%s); using the system font", wanted.c_str(), TTF_GetError());
    return face(std::string(), pixelSize);
}

// A glyph whose metrics cannot be read is remembered with width 0 and adds nothing to a line.
int SdlRenderBackend::Face::advance(char32_t code) {
    if (auto known = advances.find(code); known != advances.end()) return known->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, width = 0;
    if (TTF_GlyphMetrics32(font, Uint32(code), &minX, &maxX, &minY, &maxY, &width) != 0) width = 0;
    advances.emplace(code, width);
    return width;
}

int SdlRenderBackend::Face::kerning(char32_t previous, char32_t code) {
    // SDL_ttf loads both glyphs (reading the font file) for every pair it is asked about, so a
    // font without kerning pairs (the classic ones all zero; WenQuanYi's is such) is not asked.
    if (!kernsChecked) {
        kernsChecked = true;
        constexpr const char* kClassicPairs[] = {"AV", "To", "LT", "Wa", "Yo", "Te", "P."};
        for (const char* classic : kClassicPairs) {
            // Once one pair has kerning the remaining pairs are no longer asked.
            kerns = kerns || TTF_GetFontKerningSizeGlyphs32(font, Uint32(classic[0]), Uint32(classic[1])) != 0;
        }
    }
    if (!kerns) return 0;
    // Packs the pair in order, the first code in the upper half: "AV" becomes 0x0000004100000056,
    // a different key from "VA".
    const std::uint64_t pair = (std::uint64_t(previous) << 32) | code;
    if (auto known = kernings.find(pair); known != kernings.end()) return known->second;
    const int kern = TTF_GetFontKerningSizeGlyphs32(font, Uint32(previous), Uint32(code));
    kernings.emplace(pair, kern);
    return kern;
}

// The sum of the glyphs' advances and the kerning between them: what SDL_ttf's own measure
// gives for this content's scripts, and never less, at a fraction of its cost (wrapping a
// long text measures it many times over).
TextExtent SdlRenderBackend::measureText(const TextRun& run) {
    // Rounded as in renderText(), so both use the same face: 15.6 becomes 16, and 0.3 becomes 1
    // instead of 0.
    const int pixelSize = std::max(1, int(std::lround(run.size)));
    Face* found = face(run.fontPath, pixelSize);
    // Without a font the text has no width but still takes up a line of its nominal height.
    if (!found) return {0.0f, float(pixelSize)};
    int width = 0;
    char32_t previous = 0;
    // The loop has no step of its own; nextCodePoint() moves the position past each character.
    for (std::size_t at = 0; at < run.text.size();) {
        const char32_t code = nextCodePoint(run.text, at);
        // A previous code of 0 marks the start of the text, where there is no pair to kern.
        if (previous != 0) width += found->kerning(previous, code);
        width += found->advance(code);
        previous = code;
    }
    return {float(width), float(TTF_FontLineSkip(found->font))};
}

// Equal size, font and text share one texture with a count of users, so each successful call needs
// its own releaseTexture().
TextureInfo SdlRenderBackend::renderText(const TextRun& run) {
    // Empty text has no texture; SDL_ttf would report its zero width as an error.
    if (run.text.empty()) return {};
    const int pixelSize = std::max(1, int(std::lround(run.size)));
    std::string key = formatString("%d:", pixelSize);
    // The zero byte separates path and text, so "a" with "bc" and "ab" with "c" get different
    // keys.
    key.append(run.fontPath).append(1, '\0').append(run.text);
    if (auto known = textByKey_.find(key); known != textByKey_.end()) {
        SharedText& shared = texts_.at(known->second);
        // A count of 0 means the texture was only being kept for reuse. It must leave the unused
        // list and its byte total, or the clean-up in releaseTexture() could destroy it while in
        // use.
        if (shared.users++ == 0) {
            unusedTexts_.remove(known->second);
            unusedTextBytes_ -= shared.bytes();
        }
        return shared.info;
    }
    Face* found = face(run.fontPath, pixelSize);
    if (!found) return {};
    // Drawn in white so that the vertex colours can tint it, which lets one texture serve a text
    // in several colours.
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(found->font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) {
        logError("cannot draw text \"%s\": %s", run.text.c_str(), TTF_GetError());
        return {};
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
    TextureInfo info{kNoTexture, glyphs->w, glyphs->h};
    SDL_FreeSurface(glyphs);
    if (!texture) {
        logError("cannot make a texture of text \"%s\": %s", run.text.c_str(), SDL_GetError());
        return {};
    }
    info.id = keep(texture);
    // The key is copied here before the next line moves it away; this copy lets releaseTexture()
    // find the entry in textByKey_.
    texts_.emplace(info.id, SharedText{info, key, 1});
    textByKey_.emplace(std::move(key), info.id);
    return info;
}

// For a text this gives back one use: with two users the first call only lowers the count, and the
// second puts the texture on the unused list. Other textures are destroyed at once.
void SdlRenderBackend::releaseTexture(TextureId id) {
    if (auto text = texts_.find(id); text != texts_.end()) {
        if (--text->second.users > 0) return;
        // Kept a while unused: a screen opened again, or a digit shown again, renders nothing.
        unusedTexts_.push_back(id);
        unusedTextBytes_ += text->second.bytes();
        // Drops the longest unused first. The text just released is last in line, but it goes too
        // if it alone exceeds the limit.
        while (unusedTextBytes_ > kUnusedTextBytesKept && !unusedTexts_.empty()) {
            const TextureId oldest = unusedTexts_.front();
            unusedTexts_.pop_front();
            const SharedText& gone = texts_.at(oldest);
            unusedTextBytes_ -= gone.bytes();
            // The key is used before texts_ lets go of the entry, because `gone` refers into it.
            textByKey_.erase(gone.key);
            texts_.erase(oldest);
            destroyTexture(oldest);
        }
        return;
    }
    destroyTexture(id);
}

void SdlRenderBackend::destroyTexture(TextureId id) {
    auto found = textures_.find(id);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
    // The path must be forgotten with the texture, or loadTexture() would hand out an id that no
    // longer exists.
    std::erase_if(imageCache_, [id](const auto& entry) { return entry.second.id == id; });
}

void SdlRenderBackend::beginFrame() {
    // A headless renderer keeps its surface as the target, so only a window's frame is switched,
    // to the capture texture or back to the window.
    if (window_) SDL_SetRenderTarget(renderer_, capturing_ ? captureTarget_ : nullptr);
    // A clip left from the last frame would otherwise cut this frame's drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderBackend::setClip(const PixelRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // An empty clip must hide everything; SDL treats a zero-sized rectangle as "no clip".
    const SDL_Rect clip{rect->x, rect->y, std::max(rect->width, 0), std::max(rect->height, 0)};
    // The one-pixel rectangle at (-2, -2) ends before the frame begins, so nothing drawn under it
    // shows. Negative sizes were raised to 0 above and end up here too.
    if (clip.w == 0 || clip.h == 0) {
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderBackend::drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) {
    if (!vertices || vertexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    // kNoTexture draws with the vertex colours alone, whereas an id missing from textures_ is
    // logged and draws nothing.
    if (texture != kNoTexture) {
        auto found = textures_.find(texture);
        if (found == textures_.end()) {
            logError("draw with unknown texture %u", texture);
            return;
        }
        sdlTexture = found->second;
    }
    // Our vertex keeps position, texture coordinate and colour together; SDL reads them by stride.
    static_assert(sizeof(SDL_Color) == 4);
    const int stride = int(sizeof(Vertex));
    // Relies on the vertex keeping its colour as four neighbouring bytes in SDL_Color's order of
    // r, g, b, a, starting at r.
    const auto* colors = reinterpret_cast<const SDL_Color*>(&vertices[0].r);
    // Without indices SDL takes the vertices in order, three to a triangle.
    if (SDL_RenderGeometryRaw(renderer_, sdlTexture, &vertices[0].x, stride, colors, stride, &vertices[0].u, stride,
                              vertexCount, indices, indices ? indexCount : 0, int(sizeof(int))) != 0) {
        logError("cannot draw triangles: %s", SDL_GetError());
    }
}

void SdlRenderBackend::endFrame() {
    // Headless the surface is the frame; a capture's frame stays in its texture, unshown.
    if (!window_ || capturing_) {
        // SDL gathers draw commands before running them; the flush makes sure they have reached
        // the surface or texture before it is read.
        SDL_RenderFlush(renderer_);
        return;
    }
    SDL_RenderPresent(renderer_);
}

// Sends the next frames into a texture until captureScreen() is called. False when headless, where
// the surface can be read without it, and when the texture cannot be made.
bool SdlRenderBackend::beginCapture() {
    if (!window_) return false;
    int width = 0, height = 0;
    if (captureTarget_) SDL_QueryTexture(captureTarget_, nullptr, nullptr, &width, &height);
    // The texture is kept between captures and replaced only when the frame size has changed.
    if (!captureTarget_ || width != frameWidth_ || height != frameHeight_) {
        if (captureTarget_) SDL_DestroyTexture(captureTarget_);
        captureTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                           frameWidth_, frameHeight_);
        if (!captureTarget_) logError("cannot make a %dx%d capture texture: %s", frameWidth_, frameHeight_, SDL_GetError());
    }
    capturing_ = captureTarget_ != nullptr;
    return capturing_;
}

bool SdlRenderBackend::captureScreen(const std::string& pngPath) {
    SDL_Surface* shot = surface_;
    if (!shot) {
        if (!capturing_) {
            logError("cannot capture the window: no frame was drawn for the capture");
            return false;
        }
        // Reset before anything can fail, so the following frames go to the window again even if
        // this capture does not succeed.
        capturing_ = false;
        shot = SDL_CreateRGBSurfaceWithFormat(0, frameWidth_, frameHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
        const int read = shot ? SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch)
                              : -1;
        // Only after the reading, because SDL reads from the target that is set at that moment.
        SDL_SetRenderTarget(renderer_, nullptr);
        if (read != 0) {
            logError("cannot read the frame back: %s", SDL_GetError());
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    }
    const bool saved = IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!saved) logError("cannot write screenshot \"%s\": %s", pngPath.c_str(), IMG_GetError());
    // Headless, the shot is the frame surface itself, which the renderer still draws into.
    if (shot != surface_) SDL_FreeSurface(shot);
    return saved;
}

// Copies a headless frame into rows without gaps, four bytes a pixel: 720x1280 takes 2880 bytes a
// row and 3,686,400 in all.
bool SdlRenderBackend::readFrame(FramePixels& out) {
    if (!surface_) return false;  // a window's shown frame cannot be read back
    out.width = frameWidth_;
    out.height = frameHeight_;
    out.rgba.assign(std::size_t(frameWidth_) * std::size_t(frameHeight_) * 4, 0);
    // SDL names this format by the order within a 32-bit value; on a little-endian machine the
    // bytes lie in memory as r, g, b, a.
    const int read = SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                                       surface_->pitch, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), frameWidth_ * 4);
    if (read != 0) logError("cannot read the frame back: %s", SDL_GetError());
    return read == 0;
}

}  // namespace engine

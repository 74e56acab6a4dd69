#pragma once
// What a backend must provide.
//
// The engine core draws, plays sound and talks to the platform only through these three
// interfaces (a program's main loop also reads input through the fourth). A backend (SDL2 for the desktop, headless for tests) implements all of them and
// hands them to the director. Coordinates given to a backend are frame pixels with the origin
// at the top left (the core has already applied the design resolution and its letter-boxing).
// Textures are owned by the backend; an id stays valid until releaseTexture() or shutdown.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using TextureId = std::uint32_t;  // 0 means no texture
constexpr TextureId kNoTexture = 0;

struct TextureInfo {
    TextureId id = kNoTexture;
    int width = 0;   // pixels
    int height = 0;  // pixels
    explicit operator bool() const { return id != kNoTexture; }
};

struct Vertex {
    float x = 0, y = 0;  // frame pixels, origin top left
    float u = 0, v = 0;  // texture coordinates, 0..1, origin top left
    std::uint8_t r = 255, g = 255, b = 255, a = 255;  // multiplied with the texel
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // frame pixels, origin top left
    bool operator==(const PixelRect&) const = default;
};

// One line of text in a font. Text is UTF-8; the size is in frame pixels.
struct TextRun {
    std::string fontPath;  // resolved path of a TTF file; empty: the system font
    float size = 24.0f;
    std::string text;
};

struct TextExtent {
    float width = 0;       // advance width of the run
    float lineHeight = 0;  // distance between baselines of consecutive lines
};

// A frame read back: rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Loads an image file once; later calls with the same path return the cached texture.
    // Returns an empty TextureInfo (and logs) when the file cannot be read.
    virtual TextureInfo loadTexture(const std::string& resolvedPath) = 0;
    // Begins reading these images ahead, in this order, where the backend can do it off the
    // frame; a later loadTexture() of one finds it read (or waits for the reading under way)
    // and never reads a file twice. A backend that reads only on demand does nothing.
    virtual void prefetchTextures(const std::vector<std::string>& /*resolvedPaths*/) {}
    // Called once a frame, after it is shown: turns a bounded share of the images read ahead
    // into textures, so a later loadTexture() of them costs nothing.
    virtual void uploadPrefetched() {}
    // Rasterises one line of white text; the caller tints it with vertex colours.
    virtual TextureInfo renderText(const TextRun& run) = 0;
    virtual TextExtent measureText(const TextRun& run) = 0;
    virtual void releaseTexture(TextureId id) = 0;

    // The size of the drawable frame in pixels.
    virtual int frameWidth() const = 0;
    virtual int frameHeight() const = 0;

    virtual void beginFrame() = 0;  // clears to black
    // Restricts drawing to a rectangle; null clears the restriction.
    virtual void setClip(const PixelRect* rect) = 0;
    // Draws indexed triangles with a texture (kNoTexture: plain colour).
    virtual void drawTriangles(TextureId texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) = 0;
    virtual void endFrame() = 0;  // presents

    // Writes the last completed frame as a PNG. Returns false on failure.
    virtual bool captureScreen(const std::string& pngPath) = 0;
    // The last completed frame's pixels; false where the backend keeps none (a window).
    virtual bool readFrame(FramePixels& /*out*/) { return false; }
    // A backend that draws straight to a window cannot read its shown frame back: it answers
    // true, and the next frame (beginFrame to endFrame) goes to an offscreen image instead of
    // the window, for the captureScreen() that follows. Others answer false and draw nothing.
    virtual bool beginCapture() { return false; }
};

using SoundId = int;  // 0 means none

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void playMusic(const std::string& resolvedPath, bool loop) = 0;
    virtual void stopMusic() = 0;
    // False once a piece played without looping has ended.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;  // 0..1

    virtual SoundId playEffect(const std::string& resolvedPath, bool loop, float volume) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;  // 0..1, applies to all effects
    virtual void unloadEffect(const std::string& resolvedPath) = 0;
    // Effects the game will play, to be read before they are: a first play then reads no file
    // and the effects' memory is taken at start, not over a session. A hint: a backend may
    // read them when first played instead.
    virtual void readEffectsAhead(const std::vector<std::string>& /*resolvedPaths*/) {}

    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    // Opens an address in the user's browser. Returns false when nothing could open it.
    virtual bool openURL(const std::string& url) = 0;
    // Asks the backend's main loop to end the application.
    virtual void requestQuit() = 0;
    // A folder the application may write to (ends with '/').
    virtual std::string writablePath() const = 0;
    // The view's name, shown as the window title where there is a window.
    virtual void setWindowTitle(const std::string& /*title*/) {}
};

// What the user did, as a program's main loop reads it and hands it to the director. Touches
// come as the platform reported them; the director is the one place that makes the sequences
// well formed for every backend (a touch that begins while its id is down first ends the old
// one; moves and ends of touches that are not down, and moves that go nowhere, are dropped;
// going to the background cancels the touches that are down).
enum class InputKind {
    TouchBegan,
    TouchMoved,
    TouchEnded,
    TouchCancelled,
    BackPressed,
    BackReleased,
    EnterBackground,
    EnterForeground,
    FrameResized,
    Quit,  // window closed or a quit signal
    WheelScrolled,  // the mouse wheel turned over x, y
};

struct InputEvent {
    InputKind kind = InputKind::Quit;
    int touchId = 0;
    float x = 0, y = 0;  // touches, the wheel: frame pixels, origin top left; FrameResized: the new size
    float steps = 0;     // WheelScrolled: notches, positive turned away from the player
    bool operator==(const InputEvent&) const = default;
};

class InputBackend {
public:
    virtual ~InputBackend() = default;
    // Appends what happened since the last call.
    virtual void pollInput(std::vector<InputEvent>& out) = 0;
};

}  // namespace engine

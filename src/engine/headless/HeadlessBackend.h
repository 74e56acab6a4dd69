#pragma once
// A backend with no window, for tests and tools. Textures are sizes only (PNG width and height
// come from the file's header); text is measured by a fixed metric (0.6 x size per ASCII
// character, 1.0 x size per other character, line height 1.2 x size); every draw, sound, screen
// capture and URL is recorded so tests can assert on them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine::headless {

class HeadlessBackend final : public RenderBackend, public AudioBackend, public PlatformBackend {
public:
    HeadlessBackend(int frameWidth, int frameHeight, std::string writablePath);

    // --- RenderBackend ---
    TextureInfo loadTexture(const std::string& resolvedPath) override;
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
    // Writes a small valid PNG of the frame size (black); records the path.
    bool captureScreen(const std::string& pngPath) override;

    // --- AudioBackend ---
    void playMusic(const std::string& resolvedPath, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float volume) override { musicVolume_ = volume; }
    SoundId playEffect(const std::string& resolvedPath, bool loop, float volume) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override { effectsVolume_ = volume; }
    void unloadEffect(const std::string& resolvedPath) override;
    void pauseAll() override { audioPaused_ = true; }
    void resumeAll() override { audioPaused_ = false; }

    // --- PlatformBackend ---
    bool openURL(const std::string& url) override;
    void requestQuit() override { quitRequested_ = true; }
    std::string writablePath() const override { return writablePath_; }

    // --- Test control ---
    void setFrameSize(int width, int height);
    // Makes the current music piece end (as a non-looping piece does).
    void finishMusic() { musicPlaying_ = false; }

    // --- Records ---
    struct DrawCall {
        TextureId texture = kNoTexture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool clipped = false;
        PixelRect clip;
    };
    struct EffectPlay {
        SoundId id = 0;
        std::string path;
        bool loop = false;
        float volume = 1;
        bool stopped = false;
    };
    struct TextureRecord {
        std::string path;  // the file, or "text:" and the string for rendered text
        int width = 0, height = 0;
        bool released = false;
    };
    // Draw calls of the last completed frame.
    const std::vector<DrawCall>& lastFrameDraws() const { return lastFrame_; }
    int framesPresented() const { return framesPresented_; }
    const std::string& musicPath() const { return musicPath_; }
    bool musicLooping() const { return musicLoop_; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool isAudioPaused() const { return audioPaused_; }
    const std::vector<EffectPlay>& effects() const { return effects_; }
    const std::vector<std::string>& unloadedEffects() const { return unloaded_; }
    const std::vector<std::string>& captures() const { return captures_; }
    const std::vector<std::string>& openedURLs() const { return urls_; }
    bool quitRequested() const { return quitRequested_; }
    const TextureRecord* texture(TextureId id) const;
    // Textures loaded and not released.
    std::size_t liveTextureCount() const;

private:
    TextureId addTexture(TextureRecord record);

    int frameWidth_, frameHeight_;
    std::string writablePath_;
    std::map<TextureId, TextureRecord> textures_;
    std::map<std::string, TextureId> byPath_;
    TextureId nextTexture_ = 1;
    std::vector<DrawCall> currentFrame_, lastFrame_;
    std::size_t currentDrawCount_ = 0;
    bool clipping_ = false;
    PixelRect clip_;
    int framesPresented_ = 0;

    std::string musicPath_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool audioPaused_ = false;
    std::vector<EffectPlay> effects_;
    std::vector<std::string> unloaded_;
    SoundId nextSound_ = 1;

    std::vector<std::string> captures_;
    std::vector<std::string> urls_;
    bool quitRequested_ = false;
};

// The width of a text in the headless metric, in units of the font size.
float headlessTextWidth(const std::string& utf8Text);

// Writes a valid black PNG of the size (for captures and for test or benchmark content).
bool writeBlankPng(const std::string& path, int width, int height);

}  // namespace engine::headless

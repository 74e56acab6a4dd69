#pragma once
// The desktop sound: SDL_mixer with one music stream and mixing channels for effects.
//
// Music and effects stay loaded once read: stopping the music keeps its data.
// Effects get ids of their own (never reused) so a stale id cannot stop a later sound that
// happens to play on the same channel. Headless runs (and desktops without a sound device) use
// SDL's dummy audio driver: everything is mixed into silence, every piece played is written to
// the log, and a once-only piece ends when its length has passed on the engine's clock (virtual
// time in scripted sessions). When no audio device opens at all, the backend stays silent, logs
// what would have played and reports once-only music as ended at once.
//
// A window's start never waits for the sound device: probing for one can take a tenth of a
// second, so a windowed backend opens it on a thread of its own. Until it is open, music asked
// for is kept and starts once it is (paused if the game paused meanwhile), volumes are kept and
// applied, and effects are dropped: a tap's sound heard late would lag the tap. Headless runs
// and pages open at once. Every SDL_mixer call, the opening thread's included, holds one mutex.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;
struct SDL_Thread;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Needs a started SdlRuntime. Never fails: without a device it is silent. `beforeOpening`
    // runs on the opening thread first (tests hold the opening back with it).
    static std::unique_ptr<SdlAudioBackend> create(bool headless, std::function<void()> beforeOpening = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void playMusic(const std::string& resolvedPath, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    SoundId playEffect(const std::string& resolvedPath, bool loop, float volume) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;
    void unloadEffect(const std::string& resolvedPath) override;
    // Reads the effects on a thread of their own once the device is open (a page reads each
    // when first played).
    void readEffectsAhead(const std::vector<std::string>& resolvedPaths) override;

    void pauseAll() override;
    void resumeAll() override;

    // False while the device is opening, and when none could be opened and nothing is mixed.
    bool mixing() const;
    // True until the effects asked for by readEffectsAhead() are read.
    bool readingAhead() const { return readingAhead_; }

private:
    struct Opened {
        bool open;
        bool silent;
    };
    explicit SdlAudioBackend(bool headless) : logPlays_(headless) {}
    static Opened openMixer(bool headless);
    static int openOnThread(void* backend);
    static int readAheadOnThread(void* backend);
    // Takes the opening's outcome and starts what was asked for meanwhile.
    void adopt(Opened opened);
    void startMusic(const std::string& path, bool loop);
    void haltMusic();
    Mix_Chunk* chunk(const std::string& path);
    // The music of a path, read on first use and kept; null (logged once) when unreadable.
    Mix_Music* loadedMusic(const std::string& path);
    void applyChannelVolume(int channel);

    struct Channel {
        SoundId id = 0;
        Mix_Chunk* chunk = nullptr;
        float volume = 1.0f;
    };

    mutable std::mutex mutex_;
    SDL_Thread* opener_ = nullptr;
    std::function<void()> beforeOpening_;
    std::atomic<bool> closing_ = false;  // the opening and reading threads stop once set
    SDL_Thread* reader_ = nullptr;
    std::vector<std::string> toReadAhead_;
    std::atomic<bool> readingAhead_ = false;
    bool opening_ = false;
    std::string pendingMusic_;  // asked for while opening
    bool pendingLoops_ = false;
    bool paused_ = false;
    bool open_ = false;
    bool logPlays_;
    Mix_Music* music_ = nullptr;  // the piece playing, one of musics_
    std::map<std::string, Mix_Music*> musics_;
    bool musicLoops_ = false;
    double musicStartedAt_ = 0;   // engine clock; moved on by the time spent paused
    double musicPausedAt_ = -1;   // engine clock when paused, -1 when not paused
    double musicLength_ = -1;     // seconds, -1 when SDL_mixer cannot tell
    bool silentMusicLoops_ = false;  // the silent path's notion of "playing"
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    SoundId nextId_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
};

}  // namespace engine

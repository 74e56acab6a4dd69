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

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Needs a started SdlRuntime. Never fails: without a device it is silent.
    static std::unique_ptr<SdlAudioBackend> create(bool headless);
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

    void pauseAll() override;
    void resumeAll() override;

    // False when no device could be opened and nothing is mixed.
    bool mixing() const { return open_; }

private:
    SdlAudioBackend(bool open, bool logPlays) : open_(open), logPlays_(logPlays) {}
    Mix_Chunk* chunk(const std::string& path);
    // The music of a path, read on first use and kept; null (logged once) when unreadable.
    Mix_Music* loadedMusic(const std::string& path);
    void applyChannelVolume(int channel);

    struct Channel {
        SoundId id = 0;
        Mix_Chunk* chunk = nullptr;
        float volume = 1.0f;
    };

    bool open_;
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

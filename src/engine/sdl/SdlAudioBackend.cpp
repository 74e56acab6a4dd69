/*
 * Plays one music stream and many effects through SDL_mixer, with a small state machine around the
 * opening of the device. create() either opens the mixer at once or leaves that to a thread, and
 * adopt() then switches the state from opening to open or closed under mutex_. The public calls
 * take that mutex and branch on the state, while the private helpers for music, chunks and channel
 * volume expect it to be held already, since the mutex is not recursive. A second thread can fill
 * the effect cache that playEffect() looks in. The destructor ends both threads before it frees
 * anything.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/TimeAndChance.h"

namespace engine {

namespace {

// Sizes both the mixer's channels and channels_, so a channel number from SDL_mixer can index
// channels_ directly.
constexpr int kMixingChannels = 32;

// Maps 0..1 to SDL_mixer's 0..128, clamping first: 0.3 gives 38.4 and so 38, and 1.7 gives 128.
int mixerVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Leaves either both the audio subsystem and the device open or neither, so the destructor has one
// pair to undo and a failed try can be repeated.
bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no audio: %s", SDL_GetError());
        return false;
    }
    // A buffer of 1024 sample frames at 44100 Hz holds about 23 ms of sound, which bounds how soon
    // a new effect can be heard.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning("no audio device: %s", Mix_GetError());
        // SDL picks its audio driver when the subsystem starts, so it must be shut down for
        // openMixer()'s second try to follow the driver hint.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// The loaded data of a path from `cache`, read on first use. A file that cannot be read is
// remembered as such (null), so it is reported once.
template <typename Data, typename Load>
Data* loadedOnce(std::map<std::string, Data*>& cache, const std::string& path, Load load, const char* what) {
    if (auto found = cache.find(path); found != cache.end()) return found->second;
    Data* loaded = load(path.c_str());
    if (!loaded) logError("cannot read %s \"%s\": %s", what, path.c_str(), Mix_GetError());
    cache.emplace(path, loaded);
    return loaded;
}

}  // namespace

// Touches no member, so the opening thread can run it without the mutex. The outcome is open and
// audible, open but silent, or not open, and the last also counts as silent, so plays are then
// logged.
SdlAudioBackend::Opened SdlAudioBackend::openMixer(bool headless) {
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    bool open = openDevice();
    bool silent = headless;
    if (!open && !headless) {
        // A desktop without a sound card still plays, silently, through the dummy driver.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open = openDevice();
        silent = true;
        if (open) logWarning("no sound device: playing silently");
    }
    if (open) {
        // SDL_mixer starts with 8 channels; without this call the other entries of channels_ would
        // stay unused.
        Mix_AllocateChannels(kMixingChannels);
    } else {
        logWarning("sound is off: pieces played are only logged");
    }
    return {open, silent};
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::create(bool headless,
                                                        [[maybe_unused]] std::function<void()> beforeOpening) {
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(headless));
#ifndef __EMSCRIPTEN__
    // A page's audio belongs to its main thread, and the dummy driver has nothing to probe.
    if (!headless) {
        // The hook and the flag are set before the thread starts, so it finds them in place
        // without a lock.
        backend->beforeOpening_ = std::move(beforeOpening);
        backend->opening_ = true;
        backend->opener_ = SDL_CreateThread(&SdlAudioBackend::openOnThread, "hb-audio-open", backend.get());
        if (backend->opener_) return backend;
        logWarning("opening the sound device before the first frame: %s", SDL_GetError());
    }
#endif
    // Reached for headless runs, on pages and when no thread could be made; adopt() also takes
    // back the opening_ set above.
    backend->adopt(openMixer(headless));
    return backend;
}

// The destructor may set closing_ while the hook runs, and then no device is opened. Once
// openMixer() has begun, its result is still adopted, so the destructor knows there is a device to
// close.
int SdlAudioBackend::openOnThread(void* data) {
    auto* backend = static_cast<SdlAudioBackend*>(data);
    if (backend->beforeOpening_) backend->beforeOpening_();
    // The probing holds no lock: until adopt() the backend's calls make no mixer call.
    if (!backend->closing_) backend->adopt(openMixer(false));
    return 0;
}

void SdlAudioBackend::readEffectsAhead(const std::vector<std::string>& resolvedPaths) {
#ifdef __EMSCRIPTEN__
    (void)resolvedPaths;
#else
    // One list per backend: reader_ stays set after the thread has ended, so later lists are
    // ignored. The thread can therefore walk toReadAhead_ without a lock.
    if (reader_ || resolvedPaths.empty()) return;
    toReadAhead_ = resolvedPaths;
    // Set before the thread exists; set afterwards, it could overwrite the false of a thread that
    // had already finished.
    readingAhead_ = true;
    reader_ = SDL_CreateThread(&SdlAudioBackend::readAheadOnThread, "hb-sounds-ahead", this);
    if (!reader_) {
        logWarning("effects are read when first played: %s", SDL_GetError());
        readingAhead_ = false;
    }
#endif
}

int SdlAudioBackend::readAheadOnThread(void* data) {
    auto* backend = static_cast<SdlAudioBackend*>(data);
    // One file a lock, so a sound played meanwhile waits for one file's reading at most.
    for (const std::string& path : backend->toReadAhead_) {
        for (;;) {
            std::unique_lock lock(backend->mutex_);
            // Also leaves when the opening ended without a device, as there is then no format to
            // convert the sounds to.
            if (backend->closing_ || (!backend->opening_ && !backend->open_)) {
                backend->readingAhead_ = false;
                return 0;
            }
            if (!backend->opening_) {
                // The result stays in chunks_, where playEffect() finds it; a path already played
                // costs only a lookup.
                backend->chunk(path);
                break;
            }
            // adopt() needs this mutex to end the opening, so it must be free during the sleep.
            lock.unlock();
            SDL_Delay(10);  // chunks are made in the device's format: wait for it to open
        }
    }
    backend->readingAhead_ = false;
    return 0;
}

// The flags change under one lock, so a call from another thread sees the state before the opening
// or the whole state after it. Without a device channels_ stays empty.
void SdlAudioBackend::adopt(Opened opened) {
    std::lock_guard lock(mutex_);
    opening_ = false;
    open_ = opened.open;
    logPlays_ = opened.silent;
    if (open_) channels_.resize(kMixingChannels);
    if (pendingMusic_.empty()) return;
    const std::string path = std::exchange(pendingMusic_, {});
    if (!open_) {
        silentMusicLoops_ = pendingLoops_;
        return;
    }
    startMusic(path, pendingLoops_);
    // pauseAll() only sets paused_ while there is no device, so the pause is made up for here.
    // Pausing at the very start time means no playing time has passed when resumeAll() moves the
    // start on.
    if (paused_ && music_) {
        Mix_PauseMusic();
        musicPausedAt_ = musicStartedAt_;
    }
}

bool SdlAudioBackend::mixing() const {
    std::lock_guard lock(mutex_);
    return open_;
}

// With closing_ set first, a reader still waiting for the device gives up, and once both threads
// have ended the members need no lock. Playback is halted before its data is freed, and the device
// closes after that.
SdlAudioBackend::~SdlAudioBackend() {
    closing_ = true;
    if (opener_) SDL_WaitThread(opener_, nullptr);
    if (reader_) SDL_WaitThread(reader_, nullptr);
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [path, music] : musics_) {
        if (music) Mix_FreeMusic(music);
    }
    for (auto& [path, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mix_Quit();
}

// Halting first also drops a piece kept from an earlier call, so of several asked for during the
// opening only the last one starts.
void SdlAudioBackend::playMusic(const std::string& resolvedPath, bool loop) {
    std::lock_guard lock(mutex_);
    if (logPlays_) logInfo("audio: music \"%s\"%s", resolvedPath.c_str(), loop ? " (loop)" : "");
    haltMusic();
    if (opening_) {
        pendingMusic_ = resolvedPath;
        pendingLoops_ = loop;
    } else if (!open_) {
        silentMusicLoops_ = loop;
    } else {
        startMusic(resolvedPath, loop);
    }
}

void SdlAudioBackend::startMusic(const std::string& path, bool loop) {
    music_ = loadedMusic(path);
    if (!music_) return;
    // Set at each start, because a volume chosen before the device opened was only stored.
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        logError("cannot play music \"%s\": %s", path.c_str(), Mix_GetError());
        return;
    }
    musicLoops_ = loop;
    musicStartedAt_ = steadyNow();
    musicPausedAt_ = -1;
    musicLength_ = Mix_MusicDuration(music_);
}

Mix_Music* SdlAudioBackend::loadedMusic(const std::string& path) {
    // Kept until the backend goes, so the switch between the normal and the boost music never
    // reads the files again.
    // Known by its header, not its name: the page sends a ".wav" tune as Ogg Vorbis (Mix_LoadMUS
    // would trust the name).
    return loadedOnce(musics_, path, [](const char* file) { return Mix_LoadMUS_RW(SDL_RWFromFile(file, "rb"), 1); },
                      "music");
}

void SdlAudioBackend::stopMusic() {
    std::lock_guard lock(mutex_);
    haltMusic();
}

// Clears each form a current piece can take: looping without a device, kept for the opening, or
// playing. The loaded data stays in musics_.
void SdlAudioBackend::haltMusic() {
    silentMusicLoops_ = false;
    pendingMusic_.clear();
    if (!music_) return;
    Mix_HaltMusic();
    music_ = nullptr;
}

bool SdlAudioBackend::isMusicPlaying() const {
    std::lock_guard lock(mutex_);
    // A kept piece counts as playing even if it is to play once, so a caller does not ask for it
    // again during the opening.
    if (opening_) return !pendingMusic_.empty();
    if (!open_) return silentMusicLoops_;
    if (!music_) return false;
    if (logPlays_ && !musicLoops_ && musicLength_ > 0) {
        // Silent runs may be in virtual time: a once-only piece lasts its length on the
        // engine's clock, not on the mixer's, so scripted sessions come out the same on any
        // machine.
        const double now = musicPausedAt_ >= 0 ? musicPausedAt_ : steadyNow();
        return now - musicStartedAt_ < musicLength_;
    }
    // SDL_mixer counts paused music as playing, which agrees with the clock path above.
    return Mix_PlayingMusic() != 0;
}

void SdlAudioBackend::setMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (logPlays_) logInfo("audio: music volume %.2f", musicVolume_);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    return loadedOnce(chunks_, path, [](const char* file) { return Mix_LoadWAV(file); }, "sound");
}

// Combines the sound's own volume with the common one: 0.5 and 0.5 give 0.25, so 32 of 128. Both
// are kept apart so that setEffectsVolume() can apply a new common volume without losing the
// sound's own.
void SdlAudioBackend::applyChannelVolume(int channel) {
    Mix_Volume(channel, mixerVolume(channels_[std::size_t(channel)].volume * effectsVolume_));
}

SoundId SdlAudioBackend::playEffect(const std::string& resolvedPath, bool loop, float volume) {
    std::lock_guard lock(mutex_);
    if (logPlays_) logInfo("audio: effect \"%s\"%s", resolvedPath.c_str(), loop ? " (loop)" : "");
    // Taken before the device check, so a dropped effect still gets an id, which stopEffect() will
    // simply not find. A result of 0 means the file was unreadable or no channel was free.
    const SoundId id = nextId_++;
    if (!open_) return id;
    Mix_Chunk* sound = chunk(resolvedPath);
    if (!sound) return 0;
    const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0 || channel >= int(channels_.size())) {
        logWarning("no free channel for \"%s\": %s", resolvedPath.c_str(), Mix_GetError());
        return 0;
    }
    // Replaces what an ended sound left here; entries are not cleared when a sound runs out, only
    // when it is stopped or its channel is used again.
    channels_[std::size_t(channel)] = Channel{id, sound, std::clamp(volume, 0.0f, 1.0f)};
    // A mixer channel keeps the volume of its previous sound, so it has to be set for each play.
    applyChannelVolume(channel);
    return id;
}

void SdlAudioBackend::stopEffect(SoundId id) {
    std::lock_guard lock(mutex_);
    // Unused entries have id 0, so 0 must not be searched for.
    if (!open_ || id == 0) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        if (channels_[channel].id == id) {
            Mix_HaltChannel(int(channel));
            channels_[channel] = Channel{};
        }
    }
}

void SdlAudioBackend::stopAllEffects() {
    std::lock_guard lock(mutex_);
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channels_.begin(), channels_.end(), Channel{});
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    std::lock_guard lock(mutex_);
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (logPlays_) logInfo("audio: effects volume %.2f", effectsVolume_);
    if (!open_) return;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) applyChannelVolume(int(channel));
}

void SdlAudioBackend::unloadEffect(const std::string& resolvedPath) {
    std::lock_guard lock(mutex_);
    auto found = chunks_.find(resolvedPath);
    if (found == chunks_.end()) return;
    if (found->second) {
        // A chunk must not be freed while a channel still mixes it.
        for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
            if (channels_[channel].chunk == found->second) {
                Mix_HaltChannel(int(channel));
                channels_[channel] = Channel{};
            }
        }
        Mix_FreeChunk(found->second);
    }
    // This also forgets a remembered failure, so the next play of the path tries the file again.
    chunks_.erase(found);
}

void SdlAudioBackend::pauseAll() {
    std::lock_guard lock(mutex_);
    if (logPlays_) logInfo("audio: pause all");
    paused_ = true;
    if (!open_) return;
    Mix_PauseMusic();
    Mix_Pause(-1);
    // A second pause keeps the first time, otherwise the span between the two would count as
    // played.
    if (musicPausedAt_ < 0) musicPausedAt_ = steadyNow();
}

void SdlAudioBackend::resumeAll() {
    std::lock_guard lock(mutex_);
    if (logPlays_) logInfo("audio: resume all");
    paused_ = false;
    if (!open_) return;
    Mix_ResumeMusic();
    Mix_Resume(-1);
    if (musicPausedAt_ >= 0) {
        // Moves the start on by the time paused. Started at 100, paused at 110 and resumed at 150,
        // the start becomes 140, so 10 seconds still count as played.
        musicStartedAt_ += steadyNow() - musicPausedAt_;
        musicPausedAt_ = -1;
    }
}

}  // namespace engine

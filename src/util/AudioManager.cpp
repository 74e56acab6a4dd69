#include "util/AudioManager.h"

#include "engine/audio/AudioEngine.h"

namespace util {

namespace {
const char* const kEffectsFolder = "sound/se";
const char* const kMenuButtonSound = "sound/se/tap.wav";
}

AudioManager* AudioManager::getInstance() {
    static AudioManager instance;
    return &instance;
}

AudioManager::~AudioManager() = default;

void AudioManager::playBGM(const std::string& path, bool loop) {
    stopBGM();
    engine::audio::playBackgroundMusic(path, loop);
}

void AudioManager::stopBGM() { engine::audio::stopBackgroundMusic(); }

bool AudioManager::isPlayingBGM() const { return engine::audio::isBackgroundMusicPlaying(); }

unsigned int AudioManager::playSE(const std::string& path, bool loop) {
    // The engine's effects have no pitch or pan controls: they always play neutral.
    engine::SoundId id = engine::audio::playEffect(path, loop, 1.0f);
    return id > 0 ? static_cast<unsigned int>(id) : 0u;
}

void AudioManager::setBGMVolume(float volume) { engine::audio::setBackgroundMusicVolume(volume); }

void AudioManager::setSEVolume(float volume) { engine::audio::setEffectsVolume(volume); }

void AudioManager::pauseAll() { engine::audio::pauseAll(); }

void AudioManager::resumeAll() { engine::audio::resumeAll(); }

void AudioManager::unloadSE(const std::string& path) { engine::audio::unloadEffect(path); }

void AudioManager::readSEAhead() { engine::audio::readEffectsAhead(kEffectsFolder); }

void playMenuButtonSE() { AudioManager::getInstance()->playSE(kMenuButtonSound, false); }

}  // namespace util

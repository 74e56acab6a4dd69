/*
 * Passes each audio call on to the director's backend, which is looked up anew every time, so no
 * state is kept here. Calls that name a sound fetch the backend first and leave when there is
 * none; that order matters, because resolving a path uses the director without testing for it.
 * Volumes and gains are brought into 0..1 before they are handed over.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

namespace engine::audio {

namespace {

// The operation only names the public call in the log. Null means there is no director, and
// callers then return without doing anything.
AudioBackend* backend(const char* operation) {
    Director* director = Director::getInstance();
    if (!director) {
        logError("audio: %s without a director", operation);
        return nullptr;
    }
    return &director->getAudioBackend();
}

// The full path of a sound, or "" (logged) when it is not in the content. A sound played again
// neither looks on disk nor allocates (the file utilities remember what they found).
const std::string& resolve(const std::string& path) {
    const std::string& full = Director::getInstance()->getFileUtils().rememberedFullPath(path);
    if (full.empty()) logError("audio: no sound file \"%s\"", path.c_str());
    return full;
}

}  // namespace

void playBackgroundMusic(const std::string& path, bool loop) {
    AudioBackend* audio = backend("playBackgroundMusic");
    if (!audio) return;
    const std::string& full = resolve(path);
    if (full.empty()) {
        audio->stopMusic();  // the channel was asked to change; keeping the old piece would lie
        return;
    }
    audio->playMusic(full, loop);
}

void stopBackgroundMusic() {
    if (AudioBackend* audio = backend("stopBackgroundMusic")) audio->stopMusic();
}

bool isBackgroundMusicPlaying() {
    AudioBackend* audio = backend("isBackgroundMusicPlaying");
    // Without a director the answer is false, the same as for silence.
    return audio && audio->isMusicPlaying();
}

void setBackgroundMusicVolume(float volume) {
    if (AudioBackend* audio = backend("setBackgroundMusicVolume")) {
        audio->setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

SoundId playEffect(const std::string& path, bool loop, float gain) {
    AudioBackend* audio = backend("playEffect");
    if (!audio) return 0;
    const std::string& full = resolve(path);
    if (full.empty()) return 0;
    return audio->playEffect(full, loop, std::clamp(gain, 0.0f, 1.0f));
}

void readEffectsAhead(const std::string& folder) {
    AudioBackend* audio = backend("readEffectsAhead");
    if (!audio) return;
    std::vector<std::string> resolved;
    // Paths go through resolve just as in playEffect, so the backend reads ahead under the names
    // it is later asked to play. A file that cannot be resolved is logged and left out, and the
    // rest still go ahead.
    for (const std::string& path : Director::getInstance()->getFileUtils().listFiles(folder, ".wav")) {
        if (const std::string& full = resolve(path); !full.empty()) resolved.push_back(full);
    }
    audio->readEffectsAhead(resolved);
}

void stopEffect(SoundId id) {
    // 0 is what playEffect returns when it could not play, so its result can be passed here
    // unchecked. Leaving before the backend lookup also keeps such a call out of the log.
    if (id == 0) return;
    if (AudioBackend* audio = backend("stopEffect")) audio->stopEffect(id);
}

void stopAllEffects() {
    if (AudioBackend* audio = backend("stopAllEffects")) audio->stopAllEffects();
}

void setEffectsVolume(float volume) {
    if (AudioBackend* audio = backend("setEffectsVolume")) {
        audio->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

void unloadEffect(const std::string& path) {
    AudioBackend* audio = backend("unloadEffect");
    if (!audio) return;
    // Does not go through resolve, so an unknown path is not reported here as a missing sound;
    // there is simply nothing to release.
    std::string full = Director::getInstance()->getFileUtils().fullPathForFilename(path);
    if (!full.empty()) audio->unloadEffect(full);
}

void pauseAll() {
    if (AudioBackend* audio = backend("pauseAll")) audio->pauseAll();
}

void resumeAll() {
    if (AudioBackend* audio = backend("resumeAll")) audio->resumeAll();
}

}  // namespace engine::audio

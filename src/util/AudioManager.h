#pragma once
// The one place the game plays music and sound effects through: a process-wide singleton
// over the engine's simple audio engine (one music channel, any number of effects).
//
// Its own rules: starting music first stops the piece playing (also when it is the same
// file); effects play at neutral pitch, pan and gain, so loudness is only the effect volume;
// pausing and resuming take music and effects together. Switching sound off in the settings
// is a volume of 0, never a refusal to play. It keeps no state: every call goes straight to
// the audio engine. Main thread only.

#include <string>

namespace util {

class AudioManager {
public:
    // Created on first use; lives until the process ends.
    static AudioManager* getInstance();
    virtual ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // stopBGM(), then plays `path` on the music channel.
    void playBGM(const std::string& path, bool loop);
    // The loaded music data is kept.
    void stopBGM();
    bool isPlayingBGM() const;
    // Pitch 1.0, pan 0.0, gain 1.0; the effect's id (0 when the file cannot be played).
    unsigned int playSE(const std::string& path, bool loop);
    void setBGMVolume(float volume);
    void setSEVolume(float volume);
    void pauseAll();
    void resumeAll();
    void unloadSE(const std::string& path);
    // Every effect of the content read before it is played (at start, off the frame).
    void readSEAhead();

private:
    AudioManager() = default;
};

// The common button sound, played by every menu and dialog button when it acts.
void playMenuButtonSE();

}  // namespace util

#pragma once
// The engine's simple audio engine: one background-music channel and any number of sound
// effects, played through the director's audio backend.
//
// Stateless: every call goes straight to Director::getInstance()'s backend, with content paths
// resolved through its file utilities. A path that is not found is a logged error and plays
// nothing (an effect id of 0). Without a director every call is a logged no-op.

#include <string>

#include "engine/backend/Backend.h"

namespace engine::audio {

// Starts `path` on the music channel, replacing what was there.
void playBackgroundMusic(const std::string& path, bool loop);
void stopBackgroundMusic();
// False once a piece played without looping has ended, and after stopBackgroundMusic().
bool isBackgroundMusicPlaying();
void setBackgroundMusicVolume(float volume);  // clamped to 0..1

// Plays an effect at the given gain (0..1, times the effects volume); returns its id, 0 when
// nothing could be played.
SoundId playEffect(const std::string& path, bool loop, float gain = 1.0f);
void stopEffect(SoundId id);
void stopAllEffects();
void setEffectsVolume(float volume);  // clamped to 0..1, applies to every effect
// Releases the loaded data of an effect; a later play loads it again.
void unloadEffect(const std::string& path);
// Has the backend read every effect (".wav") of a content folder before it is played.
void readEffectsAhead(const std::string& folder);

// Music and effects together.
void pauseAll();
void resumeAll();

}  // namespace engine::audio

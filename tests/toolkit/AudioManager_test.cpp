/*
 * Checks the audio manager in three settings: over a backend that records its calls, with no
 * director at all, and over the headless backend whose resulting state is read back. In the first
 * setting a call passes from the manager through the engine to the backend given to the director,
 * and the list it leaves is compared whole. Each test gets the manager from getInstance, while the
 * director and backends are built anew. The test without a director therefore has to make sure
 * first that none is in use.
 */
#include "util/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/LogCapture.h"
#include "testsupport/DriverFixture.h"
#include "testsupport/TestWorld.h"

namespace util {
namespace {

// An audio backend that writes down every call, in order, with paths relative to the data
// folder.
class RecordingAudio final : public engine::AudioBackend {
public:
    // Compared as a whole list, so an extra, missing or reordered call fails a test just as a
    // wrong argument does.
    std::vector<std::string> calls;

    void playMusic(const std::string& path, bool loop) override {
        calls.push_back("playMusic " + relative(path) + (loop ? " loop" : " once"));
        playing_ = true;
    }
    void stopMusic() override {
        calls.push_back("stopMusic");
        playing_ = false;
    }
    bool isMusicPlaying() const override { return playing_; }
    void setMusicVolume(float volume) override {
        // std::to_string prints a float with six decimals, so 0.2f is recorded as "0.200000".
        // Expected strings have to be written in that form.
        calls.push_back("setMusicVolume " + std::to_string(volume));
    }
    engine::SoundId playEffect(const std::string& path, bool loop, float volume) override {
        calls.push_back("playEffect " + relative(path) + (loop ? " loop " : " once ") +
                        std::to_string(volume));
        // Counting up before returning makes the first id 1, which keeps 0 free as the result for
        // a sound that did not play.
        return ++lastId_;
    }
    void stopEffect(engine::SoundId id) override { calls.push_back("stopEffect " + std::to_string(id)); }
    void stopAllEffects() override { calls.push_back("stopAllEffects"); }
    void setEffectsVolume(float volume) override {
        calls.push_back("setEffectsVolume " + std::to_string(volume));
    }
    void unloadEffect(const std::string& path) override {
        calls.push_back("unloadEffect " + relative(path));
    }
    void pauseAll() override { calls.push_back("pauseAll"); }
    void resumeAll() override { calls.push_back("resumeAll"); }

private:
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The extra 1 drops the separator: with the root "/data", "/data/sound/a.wav" becomes
    // "sound/a.wav". The root must therefore have no trailing slash. A path outside it is kept as
    // it is.
    static std::string relative(const std::string& path) {
        std::string root = HB_TEST_DATA_DIR;
        return path.rfind(root, 0) == 0 ? path.substr(root.size() + 1) : path;
    }
    // Follows playMusic and stopMusic alone: music started once never ends by itself here, and
    // pausing leaves the flag set.
    bool playing_ = false;
    engine::SoundId lastId_ = 0;
};

class AudioManagerCalls : public ::testing::Test {
protected:
    // The headless backend fills two of the director's roles and the recorder takes the audio one.
    // Members are built in the order they are declared, so both exist before the director receives
    // them, and they outlive it on the way down.
    AudioManagerCalls() : backend(720, 1280, "/tmp/"), director(backend, audio, backend) {
        director.getFileUtils().setSearchPaths({HB_TEST_DATA_DIR});
    }

    testsupport::TestWorld world;  // before the director: the world checks none is in use
    engine::headless::HeadlessBackend backend;
    RecordingAudio audio;
    engine::Director director;
    AudioManager& manager = *AudioManager::getInstance();
};

// Each start gives a stop and a play, even the very first one, when nothing is playing yet.
TEST_F(AudioManagerCalls, StartingMusicFirstStopsThePiecePlaying) {
    manager.playBGM("sound/bgm/normal.wav", true);
    manager.playBGM("sound/bgm/normal.wav", true);  // the same file starts over
    manager.playBGM("sound/bgm/boost.wav", false);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{
                               "stopMusic", "playMusic sound/bgm/normal.wav loop",
                               "stopMusic", "playMusic sound/bgm/normal.wav loop",
                               "stopMusic", "playMusic sound/bgm/boost.wav once"}));
}

TEST_F(AudioManagerCalls, EffectsPlayAtFullGainWhateverTheVolume) {
    // The volume reaches the backend through its own call and is not multiplied into each effect,
    // so both effects below are still recorded with a gain of 1.
    manager.setSEVolume(0);
    unsigned first = manager.playSE("sound/se/tap.wav", false);
    unsigned second = manager.playSE("sound/se/flashing.wav", true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(audio.calls, (std::vector<std::string>{
                               "setEffectsVolume 0.000000",
                               "playEffect sound/se/tap.wav once 1.000000",
                               "playEffect sound/se/flashing.wav loop 1.000000"}));
}

TEST_F(AudioManagerCalls, TheRestGoesStraightThrough) {
    manager.setBGMVolume(0.2f);
    manager.pauseAll();
    manager.resumeAll();
    manager.unloadSE("sound/se/flashing.wav");
    playMenuButtonSE();
    EXPECT_EQ(audio.calls, (std::vector<std::string>{
                               "setMusicVolume 0.200000", "pauseAll", "resumeAll",
                               "unloadEffect sound/se/flashing.wav",
                               "playEffect sound/se/tap.wav once 1.000000"}));
}

TEST_F(AudioManagerCalls, AMissingSoundIsLoggedAndPlaysNothing) {
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    EXPECT_EQ(manager.playSE("sound/se/absent.wav", false), 0u);
    manager.playBGM("sound/bgm/absent.wav", true);
    // The recorder counts any playMusic call as playing, whether or not the file exists. A false
    // answer here means the missing file was turned away before it reached the backend.
    EXPECT_FALSE(manager.isPlayingBGM());
    EXPECT_TRUE(log.hasError("sound/se/absent.wav"));
    EXPECT_TRUE(log.hasError("sound/bgm/absent.wav"));
}

TEST_F(AudioManagerCalls, EffectsStopByIdAndAllTogether) {
    // Calls the engine functions directly, without the manager. Leaving out the volume gives a
    // gain of 1.
    engine::SoundId id = engine::audio::playEffect("sound/se/flashing.wav", true);
    engine::audio::stopEffect(id);
    engine::audio::stopEffect(0);  // no effect: nothing to stop
    engine::audio::stopAllEffects();
    // Holds a single stopEffect entry, so the call with id 0 ended before the backend.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{
                               "playEffect sound/se/flashing.wav loop 1.000000",
                               "stopEffect " + std::to_string(id), "stopAllEffects"}));
}

// A plain TEST, because the fixture above would build a director.
TEST(AudioWithoutDirector, EveryCallIsALoggedNoOp) {
    // A director left over from an earlier test would let the calls below succeed, so the test
    // gives up at once if there is one.
    ASSERT_EQ(engine::Director::getInstance(), nullptr);
    testsupport::TestWorld world;
    engine::headless::LogCapture& log = world.log();
    log.clear();  // what this test logs from here on
    AudioManager& manager = *AudioManager::getInstance();
    manager.playBGM("sound/bgm/normal.wav", true);
    EXPECT_FALSE(manager.isPlayingBGM());
    EXPECT_EQ(manager.playSE("sound/se/tap.wav", false), 0u);
    manager.pauseAll();
    EXPECT_TRUE(log.hasError("without a director"));
}

// The same manager over the headless backend, whose state the tests read.
using AudioManagerState = testsupport::DriverFixture;

TEST_F(AudioManagerState, SilentMusicKeepsPlaying) {
    AudioManager& manager = *AudioManager::getInstance();
    manager.playBGM("sound/bgm/normal.wav", true);
    // Volume 0 must not be taken as a stop: the music goes on and can be made audible again.
    manager.setBGMVolume(0);
    EXPECT_TRUE(manager.isPlayingBGM());
    EXPECT_EQ(driver.backend().musicVolume(), 0);
    manager.setBGMVolume(3);
    EXPECT_EQ(driver.backend().musicVolume(), 1) << "volumes stay within 0..1";
}

TEST_F(AudioManagerState, PauseAndResumeRestoreWhatWasPlaying) {
    AudioManager& manager = *AudioManager::getInstance();
    manager.playBGM("sound/bgm/normal.wav", true);
    manager.playSE("sound/se/flashing.wav", true);
    manager.pauseAll();
    EXPECT_TRUE(driver.backend().isAudioPaused());
    manager.resumeAll();
    EXPECT_FALSE(driver.backend().isAudioPaused());
    EXPECT_TRUE(manager.isPlayingBGM());
    // Still one entry after resuming: the looping effect went on and was not started a second
    // time.
    ASSERT_EQ(driver.backend().effects().size(), 1u);
    EXPECT_FALSE(driver.backend().effects()[0].stopped);
}

TEST_F(AudioManagerState, MusicPlayedOnceEnds) {
    AudioManager& manager = *AudioManager::getInstance();
    manager.playBGM("sound/bgm/boost.wav", false);
    EXPECT_TRUE(manager.isPlayingBGM());
    // Brings about the natural end of the piece, which the manager must notice without any call of
    // its own. Stopping afterwards has to be harmless.
    driver.backend().finishMusic();
    EXPECT_FALSE(manager.isPlayingBGM());
    manager.stopBGM();
    EXPECT_FALSE(manager.isPlayingBGM());
}

}  // namespace
}  // namespace util

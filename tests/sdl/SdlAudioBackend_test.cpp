// The desktop sound, headless through SDL's dummy driver: pieces end, ids stay distinct,
// and everything played (and every volume set) is logged. A window's backend opens the device
// on a thread: what is asked for meanwhile, and a shutdown before it is open.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <memory>

#include "engine/base/TimeAndChance.h"
#include "engine/headless/LogCapture.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlRuntime.h"
#include "support/SdlTestSupport.h"
#include "testsupport/TestWorld.h"

namespace {

// Plays a short tone through SDL's dummy driver and checks the backend both by its own answers and
// by SDL_mixer's global state. The base fixture starts one headless runtime per suite and writes a
// fresh tone file for each test. Tests of an open device get a backend that mixes at once; the
// opening tests make their own, with a hook that holds the opening thread, and make requests
// before the device is ready. A backend has to be gone before the next one is made, as they share
// the one mixer.
class SdlAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { runtime_ = engine::SdlRuntime::start(true); }
    static void TearDownTestSuite() { runtime_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(runtime_);
        ASSERT_TRUE(sdltest::writeToneWav(tone_, 0.1));
    }

    // Waits (in real time: the mixer runs on its own thread) until done() or a few seconds.
    template <typename Done>
    static bool waitFor(Done done) {
        // At most 300 waits of 10 ms, about 3 seconds. The condition is asked once more after the
        // loop, so one that comes true during the last wait still counts.
        for (int i = 0; i < 300 && !done(); ++i) SDL_Delay(10);
        return done();
    }

    static inline std::unique_ptr<engine::SdlRuntime> runtime_;
    // Declared before the tone's path, which is built from it.
    engine::TemporaryFolder dir_{"hb_sdl"};
    std::string tone_ = dir_.file("tone.wav");
};

class SdlAudioBackendTest : public SdlAudioTest {
protected:
    void SetUp() override {
        SdlAudioTest::SetUp();
        audio_ = engine::SdlAudioBackend::create(true);
        ASSERT_TRUE(audio_->mixing()) << "the dummy driver mixes into silence";
    }
    // Closes the backend after each test while the suite's runtime still lives, so the channels
    // counted with Mix_Playing(-1) are the running test's own.
    void TearDown() override { audio_.reset(); }

    std::unique_ptr<engine::SdlAudioBackend> audio_;
};

TEST_F(SdlAudioBackendTest, OnceOnlyMusicEndsAndLoopingMusicPlaysOn) {
    audio_->playMusic(tone_, false);
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_TRUE(waitFor([&] { return !audio_->isMusicPlaying(); })) << "a once-only piece must end";

    audio_->playMusic(tone_, true);
    // Three times the tone's 0.1 seconds: a piece that did not loop would have ended by now.
    SDL_Delay(300);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseAll();
    EXPECT_TRUE(audio_->isMusicPlaying()) << "paused music is still the current piece";
    audio_->resumeAll();
    audio_->stopMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
}

TEST_F(SdlAudioBackendTest, OnceOnlyMusicLastsItsLengthOnTheEngineClock) {
    testsupport::TestWorld world;
    engine::ManualClock& clock = world.clock();
    audio_->playMusic(tone_, false);
    SDL_Delay(300);  // real time does not count
    EXPECT_TRUE(audio_->isMusicPlaying());
    // Half of the tone's 0.1 seconds. With the 0.06 added after the pause it comes to 0.11, just
    // past the end; had the 10 paused seconds counted, the piece would be over at the check after
    // resumeAll().
    clock.advance(0.05);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseAll();
    clock.advance(10);  // nor does time spent paused
    audio_->resumeAll();
    EXPECT_TRUE(audio_->isMusicPlaying());
    clock.advance(0.06);
    EXPECT_FALSE(audio_->isMusicPlaying());

    audio_->playMusic(tone_, true);
    clock.advance(60);
    EXPECT_TRUE(audio_->isMusicPlaying()) << "looping music plays on";
}

TEST_F(SdlAudioBackendTest, StoppedMusicKeepsItsDataForTheNextPlay) {
    audio_->playMusic(tone_, true);
    audio_->stopMusic();
    std::remove(tone_.c_str());  // a second read of the file would fail now
    // Starts listening only after the file is gone, so what it holds concerns the second play
    // alone.
    engine::headless::LogCapture log;
    audio_->playMusic(tone_, true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    EXPECT_FALSE(log.contains("cannot read music"));
    audio_->stopMusic();
}

TEST_F(SdlAudioBackendTest, StaleEffectIdsDoNotStopLaterSounds) {
    // The effects loop, so a channel falls silent only when it is stopped, and the counts below do
    // not depend on timing. An id of 0 means that nothing was started.
    const auto first = audio_->playEffect(tone_, true, 1.0f);
    ASSERT_NE(first, 0);
    audio_->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 0);

    const auto second = audio_->playEffect(tone_, true, 0.5f);  // most likely on the same channel
    ASSERT_NE(second, 0);
    EXPECT_NE(second, first);
    // The old id must not reach the new sound even if that took over its channel: the count stays
    // at 1.
    audio_->stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio_->stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, VolumesCombinePerChannel) {
    const auto id = audio_->playEffect(tone_, true, 0.5f);
    ASSERT_NE(id, 0);
    int channel = -1;
    // The id does not tell the channel, so it is found by looking for the one that plays; only one
    // effect was started.
    for (int c = 0; c < 32; ++c) {
        if (Mix_Playing(c)) channel = c;
    }
    ASSERT_GE(channel, 0);
    // A volume of -1 asks without changing anything.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    audio_->setEffectsVolume(0.5f);
    // The effect's own volume and the common one multiply: 128 * 0.5 * 0.5 = 32.
    EXPECT_EQ(Mix_Volume(channel, -1), 32);
    audio_->setEffectsVolume(0.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    audio_->setMusicVolume(0.2f);
    // 128 * 0.2 = 25.6, rounded to the nearest; cutting off the fraction would give 25.
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);
}

TEST_F(SdlAudioBackendTest, UnloadingASoundStopsItsChannels) {
    audio_->playEffect(tone_, true, 1.0f);
    audio_->playEffect(tone_, true, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Both channels loop the same file, so only the unloading can bring the count from 2 to 0.
    audio_->unloadEffect(tone_);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_NE(audio_->playEffect(tone_, false, 1.0f), 0) << "an unloaded sound loads again";
    audio_->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioBackendTest, HeadlessPlaysAreLoggedAndMissingSoundsReportedOnce) {
    engine::headless::LogCapture log;
    audio_->playEffect(tone_, false, 1.0f);
    audio_->playMusic(tone_, true);
    EXPECT_TRUE(log.contains("audio: effect \"" + tone_ + "\""));
    EXPECT_TRUE(log.contains("audio: music \"" + tone_ + "\" (loop)"));
    // The settings' switches are heard only as volumes: those are logged too.
    audio_->setMusicVolume(0);
    audio_->setEffectsVolume(0.8f);
    EXPECT_TRUE(log.contains("audio: music volume 0.00"));
    EXPECT_TRUE(log.contains("audio: effects volume 0.80"));

    const std::string missing = dir_.file("missing.wav");
    EXPECT_EQ(audio_->playEffect(missing, false, 1.0f), 0);
    EXPECT_EQ(audio_->playEffect(missing, false, 1.0f), 0);
    const std::string all = log.all();
    std::size_t reports = 0;
    // Searching on from one past the last hit counts each report once.
    for (auto at = all.find("cannot read sound"); at != std::string::npos; at = all.find("cannot read sound", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 1u);
    // The looping tone from above is still the current piece here, so a play that fails must also
    // end the one before it.
    audio_->playMusic(missing, false);
    EXPECT_FALSE(audio_->isMusicPlaying());
}

// Effects read ahead play with their files gone: nothing is read at their first play. An
// unreadable one is reported once, when read ahead, and the rest are still read.
TEST_F(SdlAudioBackendTest, EffectsReadAheadPlayWithoutReadingTheirFiles) {
    const std::string second = dir_.file("second.wav");
    ASSERT_TRUE(sdltest::writeToneWav(second, 0.2));
    const std::string missing = dir_.file("missing.wav");
    engine::headless::LogCapture log;
    // The missing file stands in the middle, so the second tone shows that reading goes on after a
    // failure.
    audio_->readEffectsAhead({tone_, missing, second});
    // The files may be deleted only once reading has ended.
    ASSERT_TRUE(waitFor([&] { return !audio_->readingAhead(); }));
    std::remove(tone_.c_str());
    std::remove(second.c_str());
    EXPECT_NE(audio_->playEffect(tone_, false, 1.0f), 0);
    EXPECT_NE(audio_->playEffect(second, false, 1.0f), 0);
    EXPECT_EQ(audio_->playEffect(missing, false, 1.0f), 0);
    // The missing effect failed twice, when read ahead and when played, yet it is reported once.
    EXPECT_EQ(log.countContaining("cannot read sound"), 1);
}

// The runtime is headless, so a window's backend opens the dummy driver: held back until the
// test lets it go.
using SdlAudioOpeningTest = SdlAudioTest;

TEST_F(SdlAudioOpeningTest, MusicAskedForWhileOpeningPlaysOnceOpenAndEffectsAreDropped) {
    // Atomic because the hook reads it on the opening thread. It is declared before the backend,
    // so it outlives the backend, whose thread uses it by reference.
    std::atomic<bool> letOpen = false;
    auto audio = engine::SdlAudioBackend::create(false, [&] {
        while (!letOpen) SDL_Delay(1);
    });
    // Volume, piece and pause are all asked for with no device yet; the backend has to remember
    // them and apply them when it opens.
    audio->setMusicVolume(0.2f);
    audio->playMusic(tone_, true);
    audio->pauseAll();
    EXPECT_NE(audio->playEffect(tone_, false, 1.0f), 0) << "a dropped effect still gets an id";
    EXPECT_FALSE(audio->mixing());
    EXPECT_TRUE(audio->isMusicPlaying()) << "the piece asked for is the current one";

    letOpen = true;
    ASSERT_TRUE(waitFor([&] { return audio->mixing(); }));
    // Mix_PlayingMusic also counts paused music, so this and the next check hold together. Both
    // come right after mixing() turns true, so the piece must have been started and paused by
    // then.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_TRUE(Mix_PausedMusic()) << "the game paused before the device opened";
    EXPECT_EQ(Mix_VolumeMusic(-1), 26);
    EXPECT_EQ(Mix_Playing(-1), 0) << "an effect asked for before the device opened is not played late";
    audio->resumeAll();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(audio->isMusicPlaying());
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
}

TEST_F(SdlAudioOpeningTest, MusicStoppedWhileOpeningNeverStarts) {
    std::atomic<bool> letOpen = false;
    auto audio = engine::SdlAudioBackend::create(false, [&] {
        while (!letOpen) SDL_Delay(1);
    });
    audio->playMusic(tone_, true);
    // Takes back the remembered request, so the opening finds no piece to start.
    audio->stopMusic();
    EXPECT_FALSE(audio->isMusicPlaying());
    letOpen = true;
    ASSERT_TRUE(waitFor([&] { return audio->mixing(); }));
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Chunks are made in the device's format, so effects wait for it to open; a backend closed
// before that reads none.
TEST_F(SdlAudioOpeningTest, EffectsAreReadAheadOnceTheDeviceIsOpen) {
    std::atomic<bool> letOpen = false;
    auto audio = engine::SdlAudioBackend::create(false, [&] {
        while (!letOpen) SDL_Delay(1);
    });
    audio->readEffectsAhead({tone_});
    // Gives a reader that did not wait for the device time to finish, which the next check would
    // notice.
    SDL_Delay(50);
    EXPECT_TRUE(audio->readingAhead());
    letOpen = true;
    ASSERT_TRUE(waitFor([&] { return !audio->readingAhead(); }));
    std::remove(tone_.c_str());
    EXPECT_NE(audio->playEffect(tone_, false, 1.0f), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.reset();

    // Closed while the hook most likely still holds the opening, with a read-ahead pending: the
    // test ends only if reset() returns.
    auto closed = engine::SdlAudioBackend::create(false, [] { SDL_Delay(20); });
    closed->readEffectsAhead({tone_});
    closed.reset();  // waits for both threads
}

TEST_F(SdlAudioOpeningTest, ShutdownWhileOpeningLeavesTheMixerReadyForTheNextBackend) {
    // With 0 ms the opening races the shutdown; with 20 ms the shutdown most likely comes first.
    for (const int heldMs : {0, 20}) {
        auto opening = engine::SdlAudioBackend::create(false, [heldMs] { SDL_Delay(Uint32(heldMs)); });
        opening->playMusic(tone_, true);
        opening->playEffect(tone_, true, 1.0f);
        opening.reset();
        // Whichever came first, SDL's audio must be shut down again once reset() returns.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "held " << heldMs << " ms";
    }
    // This backend opens its device before create() returns, so anything left behind by the two
    // closed ones would show here.
    auto next = engine::SdlAudioBackend::create(true);
    ASSERT_TRUE(next->mixing());
    next->playMusic(tone_, true);
    EXPECT_TRUE(Mix_PlayingMusic());
}

}  // namespace

/*
 * Checks playback, mixing and lifecycle of audio sources against the null output, which needs no
 * sound card and moves on as the tests simulate time. Clips hold one constant level, so a recorded
 * sample directly shows the sum of level × volume × scale of whatever was sounding at that moment.
 * Tests that listen call record() first, then simulate, then read samples back with heard().
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/NullAudioOutput.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Mono clip with the same value in each sample; the frame count is seconds times the sample rate,
// rounded down.
std::shared_ptr<const AudioClip> constant(float level, double seconds) {
    return std::make_shared<const AudioClip>(
        "constant", 1, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), level));
}

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    // The base set-up must come first, because the module is added to the engine it creates. One
    // test runs this a second time, which points audio_ at the new module.
    void SetUp() override {
        EngineFixture::SetUp();
        audio_ = &eng().addModule<engine::Audio>(engine::AudioBackend::Null);
    }

    AudioSource& source(std::shared_ptr<const AudioClip> clip) {
        auto& s = scene().createObject("Speaker").addComponent<AudioSource>();
        s.setClip(std::move(clip));
        return s;
    }
    // Times passed to heard() count from this call, not from the start of the test.
    void record() { audio_->nullOutput()->setRecording(true); }
    /// Left channel of the recording at `seconds`.
    float heard(double seconds) const {
        const auto& r = audio_->nullOutput()->recording();
        const auto frame = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
        // Frames are interleaved stereo, hence the factor of 2. A time past the end gives NAN,
        // which compares equal to nothing and so fails the expectation instead of reading out of
        // bounds.
        return frame * 2 < r.size() ? r[frame * 2] : NAN;
    }

    engine::Audio* audio_ = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthInRealTimeEvenWhenTheGameIsFrozen) {
    AudioSource& s = source(constant(0.3f, 0.5));
    eng().time().setTimeScale(0.0f);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    simulate(0.25);
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    simulate(0.3);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);

    s.setLoop(true);
    s.play();
    // 1.2 s into a 0.5 s loop is two full rounds plus 0.2 s.
    simulate(1.2);
    EXPECT_TRUE(s.isPlaying()) << "a loop goes on past its length";
    EXPECT_NEAR(s.time(), 0.2f, 0.02f);
}

TEST_F(AudioSourceTest, OneShotsLayerOnTopAndStopEndsEverything) {
    AudioSource& s = source(constant(0.2f, 2.0));
    s.setVolume(0.5f);
    record();
    s.play();
    step();
    // Begins one frame in, so it sounds from about 0.02 to 0.52 s. The samples at 0.005, 0.2 and
    // 0.8 s fall before, during and after it. Its level is 0.4 × 0.5 volume × 0.5 scale = 0.1, the
    // same as the clip's 0.2 × 0.5.
    s.playOneShot(constant(0.4f, 0.5), 0.5f);
    simulate(1.0);
    EXPECT_FLOAT_EQ(heard(0.005), 0.1f);
    EXPECT_FLOAT_EQ(heard(0.2), 0.1f + 0.1f) << "one-shot at volume × scale on top of the clip";
    EXPECT_FLOAT_EQ(heard(0.8), 0.1f) << "the one-shot ended, the clip plays on";

    s.playOneShot(constant(0.4f, 0.5));
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    s.playOneShot(constant(0.4f, 0.5));
    EXPECT_TRUE(s.isPlaying()) << "a one-shot alone counts as playing";
}

TEST_F(AudioSourceTest, VolumeAndPitchReachWhatIsAlreadyPlaying) {
    AudioSource& s = source(constant(0.4f, 3.0));
    record();
    s.play();
    s.playOneShot(constant(0.2f, 3.0), 0.5f);
    // Six frames are 0.1 s at normal pitch; the following 0.5 s at pitch 2 adds 1.0 s of clip,
    // giving a position of 1.1 s.
    step(6);
    s.setVolume(0.5f);
    s.setPitch(2.0f);
    simulate(0.5);
    EXPECT_FLOAT_EQ(heard(0.05), 0.4f + 0.1f);
    EXPECT_FLOAT_EQ(heard(0.3), 0.2f + 0.05f);
    EXPECT_NEAR(s.time(), 0.1f + 2.0f * 0.5f, 0.03f);
}

TEST_F(AudioSourceTest, ListenerVolumeZeroMutesEverythingAndEachEngineStartsAtOne) {
    AudioSource& s = source(constant(0.3f, 2.0));
    record();
    s.play();
    engine::AudioListener::setVolume(0.0f);
    simulate(0.5);
    EXPECT_TRUE(s.isPlaying()) << "muted sounds still run";
    EXPECT_FLOAT_EQ(heard(0.45), 0.0f);
    engine::AudioListener::setVolume(1.0f);
    simulate(0.1);
    EXPECT_FLOAT_EQ(heard(0.55), 0.3f);

    engine::AudioListener::setVolume(0.0f);
    // Rebuilds the engine by hand to show that the zero volume does not leak into the next one.
    // The source reference belongs to the old engine and must not be used past here.
    TearDown();
    SetUp();
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

TEST_F(AudioSourceTest, FadeRunsInRealTimeAndWinsOverSetVolume) {
    AudioSource& s = source(constant(0.3f, 3.0));
    s.play();
    eng().time().setTimeScale(0.0f);
    s.fadeVolume(0.0f, 1.0f);
    simulate(0.5);
    EXPECT_NEAR(s.volume(), 0.5f, 0.03f);
    // Set during the fade, so it must not stick: the fade still reaches 0 when its second is over.
    s.setVolume(1.0f);
    simulate(0.6);
    EXPECT_FLOAT_EQ(s.volume(), 0.0f);
    EXPECT_FALSE(s.isFading());
    s.setVolume(0.8f);
    step();
    EXPECT_FLOAT_EQ(s.volume(), 0.8f) << "after the fade, setVolume holds";
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndPlayOnAwakeRestarts) {
    AudioSource& s = source(constant(0.3f, 3.0));
    s.setPlayOnAwake(true);
    // The source was already active when play-on-awake was switched on, so the object is turned
    // off and on to trigger it.
    s.entity().setActive(false);
    s.entity().setActive(true);
    EXPECT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(logContains("cannot play while disabled"));
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying());
    s.entity().setActive(false);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheSpotAndDelayedPlayWaitsSilently) {
    AudioSource& s = source(constant(0.3f, 3.0));
    s.play();
    simulate(0.5);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    simulate(0.5);
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    s.unPause();
    simulate(0.5);
    EXPECT_NEAR(s.time(), 1.0f, 0.02f);

    AudioSource& late = source(constant(0.3f, 1.0));
    // Recording starts together with the delay. The first source is at 1.0 s of its 3 s clip and
    // sounds throughout, so the level goes from 0.3 to 0.6 once the second joins at 0.3 s.
    record();
    late.playDelayed(0.3f);
    EXPECT_TRUE(late.isPlaying());
    simulate(0.5);
    EXPECT_FLOAT_EQ(heard(0.25), 0.3f) << "only the first source is heard before the delay";
    EXPECT_FLOAT_EQ(heard(0.35), 0.6f);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
    AudioSource& s = source(constant(0.3f, 3.0));
    s.play();
    s.setClip(constant(0.1f, 3.0));
    EXPECT_FALSE(s.isPlaying());
    s.play();
    EXPECT_TRUE(s.isPlaying());
}

using AudioSourceWithoutAudio = testing_support::EngineFixture;

// Uses the plain engine fixture, which adds no audio module, so play calls must be harmless and
// leave the position at 0.
TEST_F(AudioSourceWithoutAudio, StaysSilentAndNeverReadsAsPlaying) {
    auto& s = scene().createObject("Speaker").addComponent<AudioSource>();
    s.setClip(constant(0.3f, 1.0));
    s.play();
    s.playOneShot(constant(0.3f, 1.0));
    step(3);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.time(), 0.0f);
}

} // namespace

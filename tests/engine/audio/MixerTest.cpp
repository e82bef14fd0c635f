/*
 * Exercises the Mixer directly, with no engine or device: voices are started with play(), blocks
 * are pulled with mix() or skipped with advance(), and the output is compared with hand-computed
 * levels. Constant clips make each expected sample a plain sum of gains. Voice state carries over
 * from one block to the next, so the order of the render() calls matters, even where their result
 * is thrown away. The tests also cover soft clipping, gain ramps, handle reuse, resampling,
 * pausing and delays.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using engine::AudioClip;
using engine::Mixer;
using engine::VoiceSettings;

// One second counted in frames, not floats; a rendered buffer holds kChannels floats for each
// frame.
constexpr std::size_t kSecond = AudioClip::kSampleRate;

std::shared_ptr<const AudioClip> constant(float level, double seconds) {
    return std::make_shared<const AudioClip>(
        "constant", 1, std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kSampleRate), level));
}

// Interleaved stereo of `frames` frames from the mixer.
std::vector<float> render(Mixer& mixer, std::size_t frames, float master = 1.0f) {
    std::vector<float> out(frames * Mixer::kChannels);
    mixer.mix(std::span<float>(out), master);
    return out;
}

float left(const std::vector<float>& out, std::size_t frame) {
    return out[frame * Mixer::kChannels];
}

TEST(Mixer, LoopingVoicePlaysTheWholeSecondAndOneShotsAddOnTop) {
    Mixer mixer;
    // In these settings the second value is the pitch, the third the loop flag and the fourth a
    // start delay in seconds. The clip lasts 0.1 s, so filling one second takes ten passes.
    mixer.play(constant(0.25f, 0.1), VoiceSettings{1.0f, 1.0f, true, 0.0});
    mixer.play(constant(0.2f, 0.5), VoiceSettings{1.0f, 1.0f, false, 0.0});
    const std::vector<float> out = render(mixer, kSecond);
    // Below the soft-clip knee the mix is exact: both voices for half a second, then the loop alone.
    EXPECT_FLOAT_EQ(left(out, 0), 0.45f);
    // Samples are taken 10 frames to either side of the one-shot's end, so the check does not hang
    // on the exact frame where it stops.
    EXPECT_FLOAT_EQ(left(out, kSecond / 2 - 10), 0.45f);
    EXPECT_FLOAT_EQ(left(out, kSecond / 2 + 10), 0.25f);
    EXPECT_FLOAT_EQ(left(out, kSecond - 1), 0.25f);
    for (std::size_t f = 0; f < kSecond; ++f) {
        ASSERT_FLOAT_EQ(out[2 * f], out[2 * f + 1]) << "a mono clip is centred, frame " << f;
    }
    EXPECT_EQ(mixer.soundingVoices(), 1u);
}

TEST(Mixer, LoudSumsSaturateWithoutWrapping) {
    Mixer mixer;
    // Eight voices at 0.5 sum to 4.0, far beyond full scale.
    for (int i = 0; i < 8; ++i) {
        mixer.play(constant(0.5f, 1.0), VoiceSettings{});
    }
    const std::vector<float> loud = render(mixer, 1000);
    EXPECT_GT(left(loud, 500), 0.95f);
    EXPECT_LE(left(loud, 500), 1.0f);

    Mixer negative;
    for (int i = 0; i < 8; ++i) {
        negative.play(constant(-0.5f, 1.0), VoiceSettings{});
    }
    std::vector<std::int16_t> pcm(2000);
    negative.mix(std::span<std::int16_t>(pcm), 1.0f);
    // Index 1000 is the left sample of frame 500. The sum is -4.0, and a plain cast to 16 bits
    // could flip its sign; -31000 is about -0.95 of full scale.
    EXPECT_LT(pcm[1000], -31000);
    EXPECT_GE(*std::min_element(pcm.begin(), pcm.end()), -32767);
}

TEST(Mixer, SoftClipIsIdentityBelowTheKneeThenBendsSmoothlyBelowOne) {
    float previous = 0.0f;
    for (float x = 0.0f; x < 2.0f; x += 0.01f) {
        const float y = Mixer::softClip(x);
        if (x <= Mixer::kSoftClipKnee) {
            ASSERT_FLOAT_EQ(y, x);
        } else {
            ASSERT_GT(y, previous) << "rises at " << x;
            // x moves by 0.01, so the output may rise by no more than that; the extra 0.0001
            // absorbs float rounding. The first point past the knee is compared with the last one
            // on the straight part, which covers the join too.
            ASSERT_LT(y - previous, 0.0101f) << "no steeper than the straight part at " << x;
        }
        ASSERT_LE(y, 1.0f) << x;
        ASSERT_FLOAT_EQ(Mixer::softClip(-x), -y) << "odd at " << x;
        previous = y;
    }
}

TEST(Mixer, MasterGainMutesAndGlidesBetweenBlocks) {
    Mixer mixer;
    mixer.play(constant(0.5f, 1.0), VoiceSettings{});
    const std::vector<float> muted = render(mixer, 512, 0.0f);
    EXPECT_TRUE(std::all_of(muted.begin(), muted.end(), [](float s) { return s == 0.0f; }))
        << "the first block starts at the master gain it is given";

    // The gain now runs from the 0 of the last block up to 1. A straight ramp would give 0.25 at
    // its midpoint, and the check asks only for more than 0.1. From kRampFrames on, the full 0.5
    // must be there.
    const std::vector<float> up = render(mixer, 512, 1.0f);
    EXPECT_LT(left(up, 0), 0.05f) << "gain changes glide instead of clicking";
    EXPECT_GT(left(up, Mixer::kRampFrames / 2), 0.1f);
    EXPECT_FLOAT_EQ(left(up, Mixer::kRampFrames + 1), 0.5f);
}

TEST(Mixer, StopFadesOutAndTheHandleDiesAtOnce) {
    Mixer mixer;
    const auto id = mixer.play(constant(0.5f, 1.0), VoiceSettings{1.0f, 1.0f, true, 0.0});
    // Gets the voice sounding before it is stopped, so there is something to fade.
    render(mixer, 100);
    mixer.stop(id);
    EXPECT_FALSE(mixer.isActive(id));
    // The handle is already dead, yet the voice still sounds while its gain ramps down; the first
    // frame stays near 0.5 and silence follows after kRampFrames. Only then does the voice stop
    // counting as sounding.
    const std::vector<float> tail = render(mixer, 512);
    EXPECT_GT(left(tail, 0), 0.45f);
    EXPECT_FLOAT_EQ(left(tail, Mixer::kRampFrames + 1), 0.0f);
    EXPECT_EQ(mixer.soundingVoices(), 0u);

    // The freed slot is reused; the old handle must not reach the new voice.
    const auto next = mixer.play(constant(0.3f, 1.0), VoiceSettings{});
    // Both handles carry the same index, so the index alone cannot tell the old voice from the new
    // one. The two calls through the old handle must therefore change nothing.
    EXPECT_EQ(next.index, id.index);
    mixer.setGain(id, 0.0f);
    mixer.stop(id);
    EXPECT_TRUE(mixer.isActive(next));
    EXPECT_FLOAT_EQ(left(render(mixer, 10), 5), 0.3f);
}

TEST(Mixer, PitchResamplesWithInterpolationAndShortensTheClip) {
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // Each sample is its own index over 2000, so an output value reveals the exact read
        // position. At pitch 0.5, frame 1 reads position 0.5 and frame 3 reads position 1.5.
        ramp[i] = static_cast<float>(i) / 2000.0f;
    }
    Mixer slow;
    slow.play(std::make_shared<const AudioClip>("ramp", 1, ramp), VoiceSettings{1.0f, 0.5f, false, 0.0});
    const std::vector<float> half = render(slow, 8);
    EXPECT_FLOAT_EQ(left(half, 1), 0.5f / 2000.0f) << "halfway between the first two samples";
    EXPECT_FLOAT_EQ(left(half, 3), 1.5f / 2000.0f);

    Mixer fast;
    // At double pitch the 0.5 s clip is used up after 0.25 s, which is kSecond / 4 frames.
    const auto id = fast.play(constant(0.2f, 0.5), VoiceSettings{1.0f, 2.0f, false, 0.0});
    const std::vector<float> out = render(fast, kSecond / 2);
    EXPECT_FLOAT_EQ(left(out, kSecond / 4 - 10), 0.2f);
    EXPECT_FLOAT_EQ(left(out, kSecond / 4 + 10), 0.0f);
    EXPECT_FALSE(fast.isActive(id));
}

TEST(Mixer, PausedAndDelayedVoicesWaitSilently) {
    Mixer mixer;
    const auto paused = mixer.play(constant(0.2f, 1.0), VoiceSettings{});
    mixer.setPaused(paused, true);
    const auto delayed = mixer.play(constant(0.3f, 1.0), VoiceSettings{1.0f, 1.0f, false, 0.1});
    // Renders 0.2 s: the delayed voice waits for 0.1 s and plays for 0.1 s. Its position counts
    // only the part played, hence 0.1.
    const std::vector<float> out = render(mixer, kSecond / 5);
    EXPECT_FLOAT_EQ(left(out, kSecond / 10 - 10), 0.0f);
    EXPECT_FLOAT_EQ(left(out, kSecond / 10 + 10), 0.3f);
    EXPECT_TRUE(mixer.isActive(paused));
    EXPECT_TRUE(mixer.isPaused(paused));
    EXPECT_DOUBLE_EQ(mixer.position(paused), 0.0);
    EXPECT_NEAR(mixer.position(delayed), 0.1, 1e-4);
}

TEST(Mixer, AdvanceMovesVoicesLikeMixing) {
    Mixer mixed;
    Mixer advanced;
    const VoiceSettings settings[] = {
        {1.0f, 1.0f, false, 0.0}, // ends inside the stretch
        {1.0f, 1.5f, true, 0.0},  // wraps
        {1.0f, 1.0f, false, 0.2}, // waits first
    };
    std::vector<engine::VoiceId> a;
    std::vector<engine::VoiceId> b;
    for (const VoiceSettings& s : settings) {
        a.push_back(mixed.play(constant(0.1f, 0.3), s));
        b.push_back(advanced.play(constant(0.1f, 0.3), s));
    }
    // Both mixers cover 14700 frames, a third of a second at 44.1 kHz. By then the first voice has
    // passed its 0.3 s end, the second has read 0.5 s and wrapped to 0.2 s, and the third is about
    // 0.13 s into its clip.
    for (int block = 0; block < 10; ++block) {
        render(mixed, 1470);
        advanced.advance(1470);
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(mixed.isActive(a[i]), advanced.isActive(b[i])) << "voice " << i;
        EXPECT_NEAR(mixed.position(a[i]), advanced.position(b[i]), 1e-6) << "voice " << i;
    }
    EXPECT_FALSE(advanced.isActive(b[0]));
    EXPECT_TRUE(advanced.isActive(b[1]));
    EXPECT_TRUE(advanced.isActive(b[2]));
}

TEST(Mixer, StereoClipsKeepTheirSides) {
    Mixer mixer;
    mixer.play(std::make_shared<const AudioClip>("stereo", 2, std::vector<float>{0.1f, -0.4f, 0.1f, -0.4f}),
               VoiceSettings{1.0f, 1.0f, true, 0.0});
    const std::vector<float> out = render(mixer, 4);
    // Floats 4 and 5 are frame 2. The clip has two frames, so this is the first frame after the
    // wrap, and left and right must not have swapped there.
    EXPECT_FLOAT_EQ(out[4], 0.1f);
    EXPECT_FLOAT_EQ(out[5], -0.4f);
}

} // namespace

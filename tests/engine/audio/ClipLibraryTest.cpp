/*
 * Checks the built-in synthesized clips by measuring their samples. Every listed clip goes through
 * general limits on length, peak, loudness and loop seam, then a few are tested for the pitches
 * they should contain. Small helpers do the measuring: a single-frequency detector, an RMS and a
 * search for the largest sample-to-sample step. Other tests cover the shared cache, repeatable
 * synthesis and unknown names.
 */
#include "engine/audio/ClipLibrary.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

namespace {

using engine::AudioClip;
using engine::ClipLibrary;

// Loudness of `frequency` in the left channel between two times (Goertzel).
double energyAt(const AudioClip& clip, double frequency, double from, double to) {
    // The window must start inside the clip and before its end time, because the unsigned
    // difference last - first divides the result.
    const auto first = static_cast<std::size_t>(from * AudioClip::kSampleRate);
    const auto last = std::min(clip.frames(), static_cast<std::size_t>(to * AudioClip::kSampleRate));
    const double k = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / AudioClip::kSampleRate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        // A resonator tuned to the frequency: each sample is added to a state built from the last
        // two, so matching content builds up while other content largely cancels.
        const double s = clip.sample(i, 0) + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Turns the last two states into the magnitude at that frequency. Dividing by the sample count
    // makes windows of different lengths comparable: a steady sine of amplitude 1 gives about 0.5.
    return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(last - first);
}

double rms(const AudioClip& clip) {
    double sum = 0.0;
    // Runs over the samples of all channels together, so a stereo clip gets one common figure.
    for (float s : clip.samples()) {
        sum += static_cast<double>(s) * s;
    }
    return std::sqrt(sum / static_cast<double>(clip.samples().size()));
}

// Largest step between neighbouring samples inside the clip, and across its loop seam.
std::pair<float, float> steps(const AudioClip& clip) {
    float inside = 0.0f;
    for (std::size_t i = 1; i < clip.frames(); ++i) {
        for (int c = 0; c < clip.channels(); ++c) {
            inside = std::max(inside, std::fabs(clip.sample(i, c) - clip.sample(i - 1, c)));
        }
    }
    float seam = 0.0f;
    for (int c = 0; c < clip.channels(); ++c) {
        // When a clip loops, its last frame is followed by its first, so this is the jump heard at
        // the seam. The clip needs at least one frame.
        seam = std::max(seam, std::fabs(clip.sample(0, c) - clip.sample(clip.frames() - 1, c)));
    }
    return {inside, seam};
}

const std::set<std::string_view> kLoops = {"EngineIdle", "EngineHigh",      "EngineHighOff", "Wind",
                                           "Skid",       "HelicopterRotor", "TimerTick",     "BombTicking",
                                           "MenuMusic",  "GameplayMusic"};

TEST(ClipLibrary, EveryClipIsAudibleBoundedAndLoopsSeamlesslyWhereItLoops) {
    ASSERT_EQ(ClipLibrary::names().size(), 29u);
    for (std::string_view name : ClipLibrary::names()) {
        const auto clip = ClipLibrary::get(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.05f) << name;
        EXPECT_LT(clip->length(), 16.0f) << name;
        float peak = 0.0f;
        for (float s : clip->samples()) {
            // Must come before the peak is updated: std::max(peak, NaN) returns peak, so a NaN
            // would otherwise go unnoticed.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.5f) << name;
        EXPECT_LE(peak, 0.95f) << name << " leaves headroom for the mix";
        // The peak alone could come from one stray spike in a silent clip; RMS demands sound over
        // the clip as a whole.
        EXPECT_GT(rms(*clip), 0.02) << name;
        if (kLoops.contains(name)) {
            const auto [inside, seam] = steps(*clip);
            // The seam may jump no further than the clip already does between two neighbouring
            // samples, so a noisy loop is allowed a larger step than a smooth one.
            EXPECT_LE(seam, inside) << name << " clicks at its loop seam";
        }
    }
}

TEST(ClipLibrary, ClipsAreMadeOncePerProcessAndRepeatExactly) {
    const auto a = ClipLibrary::get("Blast");
    EXPECT_EQ(ClipLibrary::get("Blast"), a) << "the cache shares one clip";
    // synthesize() builds a new clip instead of returning the cached one, so equal samples prove
    // that the generation repeats.
    const auto fresh = ClipLibrary::synthesize("Blast");
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(fresh->samples(), a->samples()) << "noise is seeded, so synthesis is deterministic";
}

TEST(ClipLibrary, UnknownNamesAreLoggedAndAnswerNull) {
    // The error is expected, so it is kept off the console and captured instead. The log settings
    // are global; the checks are all EXPECT, not ASSERT, so a failure still reaches the lines that
    // restore them.
    engine::Log::setEcho(false);
    engine::Log::startCapture();
    EXPECT_EQ(ClipLibrary::get("Kazoo"), nullptr);
    EXPECT_FALSE(ClipLibrary::has("Kazoo"));
    EXPECT_FALSE(ClipLibrary::synthesize("Kazoo").has_value());
    EXPECT_TRUE(engine::Log::contains("no clip called 'Kazoo'"));
    engine::Log::stopCapture();
    engine::Log::setEcho(true);
}

TEST(ClipLibrary, ClipsHaveTheCharacterTheirNamesPromise) {
    const auto beep = ClipLibrary::get("CountdownBeep");
    const auto go = ClipLibrary::get("CountdownGo");
    EXPECT_GT(energyAt(*beep, 880.0, 0.0, 0.2), 5.0 * energyAt(*beep, 1760.0, 0.0, 0.2));
    EXPECT_GT(energyAt(*go, 1760.0, 0.0, 0.4), 5.0 * energyAt(*go, 880.0, 0.0, 0.4)) << "GO is higher";
    EXPECT_GT(go->length(), beep->length());

    // The idle loop fires 30 times a second (a four-cylinder cycle at 7.5 Hz), the high loop 130 times
    // (cycle 32.5 Hz): the firing rate stands far above the gaps between the cycle's lines.
    const auto idle = ClipLibrary::get("EngineIdle");
    // Lines of the cycle lie 7.5 Hz apart, so 33.75 Hz is the midpoint between 30 and 37.5 Hz,
    // where little should sound. For the high loop, 146.25 Hz is likewise midway between 130 and
    // 162.5 Hz.
    EXPECT_GT(energyAt(*idle, 30.0, 0.0, 0.8), 4.0 * energyAt(*idle, 33.75, 0.0, 0.8));
    const auto high = ClipLibrary::get("EngineHigh");
    EXPECT_GT(energyAt(*high, 130.0, 0.0, 0.4), 4.0 * energyAt(*high, 146.25, 0.0, 0.4));

    // Coins are bright: the two bell notes sit near 1 kHz and 1.3 kHz, the second one later.
    const auto coin = ClipLibrary::get("SingleCoin");
    // The two windows leave out 0.06 to 0.08 s, where one note gives way to the other.
    EXPECT_GT(energyAt(*coin, 987.77, 0.0, 0.06), 3.0 * energyAt(*coin, 1318.5, 0.0, 0.06));
    EXPECT_GT(energyAt(*coin, 1318.5, 0.08, 0.3), 3.0 * energyAt(*coin, 987.77, 0.08, 0.3));

    EXPECT_EQ(ClipLibrary::get("MenuMusic")->channels(), 2);
    EXPECT_GE(ClipLibrary::get("MenuMusic")->length(), 8.0f);
    EXPECT_GE(ClipLibrary::get("GameplayMusic")->length(), 8.0f);
}

} // namespace

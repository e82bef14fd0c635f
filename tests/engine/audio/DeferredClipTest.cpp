/*
 * Shows that a library clip knows its length up front and makes its samples on first request.
 */
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/util/WorkCounters.h"

#include <gtest/gtest.h>

namespace {

TEST(DeferredClip, AClipPlaysItsLengthSilentlyWithoutBeingSynthesizedUntilMixed) {
    const auto clip = engine::ClipLibrary::get("CountdownGo");
    ASSERT_NE(clip, nullptr);
    const auto made = engine::ClipLibrary::synthesize("CountdownGo");
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(clip->frames(), made->frames()) << "the length is known before synthesis";
    EXPECT_EQ(clip->channels(), made->channels());

    // Advancing a voice (what the null device does) needs only the length.
    engine::Mixer mixer;
    const auto voice = mixer.play(clip, {});
    // Another user of the library may already have synthesized this clip, so later checks compare
    // with this state instead of assuming false.
    const bool wasMade = clip->synthesized();
    mixer.advance(clip->frames() - 10);
    EXPECT_TRUE(mixer.isActive(voice));
    mixer.advance(20);
    EXPECT_FALSE(mixer.isActive(voice));
    EXPECT_EQ(clip->synthesized(), wasMade) << "advancing never synthesizes";

    // Counted after the reference copy was made, so just the synthesis triggered by samples() can
    // raise it, by one or not at all.
    const auto sounds = engine::WorkCounters::sounds();
    EXPECT_EQ(clip->samples(), made->samples()) << "the deferred samples are the same sound";
    EXPECT_EQ(engine::WorkCounters::sounds(), sounds + (wasMade ? 0 : 1));
    EXPECT_TRUE(clip->synthesized());
}

} // namespace

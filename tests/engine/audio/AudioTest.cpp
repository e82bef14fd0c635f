#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using AudioModule = testing_support::EngineFixture;

TEST_F(AudioModule, NoSoundCardFallsBackToSilenceWithoutAnError) {
    // CI machines have only SDL's dummy driver; the module must treat that as "no device".
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = previous != nullptr ? previous : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& audio = eng().addModule<engine::Audio>(engine::AudioBackend::Device);
    if (previous != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_FALSE(audio.hasDevice());
    ASSERT_NE(audio.nullOutput(), nullptr);
    for (const std::string& line : engine::Log::captured()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
    }

    auto& s = scene().createObject("Speaker").addComponent<engine::AudioSource>();
    s.setClip(std::make_shared<const engine::AudioClip>("tone", 1, std::vector<float>(4410, 0.5f)));
    s.play();
    simulate(0.2);
    EXPECT_FALSE(s.isPlaying()) << "sound still advances with no device";
}

} // namespace

/*
 * Tests how the audio module picks its output, using SDL environment variables to choose the
 * driver. One test expects the fall back to the null output, the other plays through SDL's disk
 * driver and inspects the bytes it wrote. The variables have to be set before the module is added,
 * and they are put back when the test's scope ends.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using AudioModule = testing_support::EngineFixture;

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the name pointer without copying the text, so pass a literal or something that
    // outlives the object.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied into a string now, since the memory getenv returns may change once setenv
            // runs.
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // A variable that was unset before is removed again, not left as an empty one, because
        // programs can tell the two apart.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly over a newer value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(AudioModule, NoSoundCardFallsBackToSilenceWithoutAnError) {
    // CI machines have only SDL's dummy driver; the module must treat that as "no device".
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto& audio = eng().addModule<engine::Audio>(engine::AudioBackend::Device);
    EXPECT_FALSE(audio.hasDevice());
    ASSERT_NE(audio.nullOutput(), nullptr);
    for (const std::string& line : engine::Log::captured()) {
        EXPECT_EQ(line.find("Error"), std::string::npos) << line;
    }

    auto& s = scene().createObject("Speaker").addComponent<engine::AudioSource>();
    s.setClip(std::make_shared<const engine::AudioClip>("tone", 1, std::vector<float>(4410, 0.5f)));
    s.play();
    // Long enough for the 4410 samples to run out, so a source still playing would mean that
    // nothing drives the clock.
    simulate(0.2);
    EXPECT_FALSE(s.isPlaying()) << "sound still advances with no device";
}

TEST_F(AudioModule, DevicePathDeliversTheMixThroughTheRing) {
    // SDL's disk driver is a real device that writes what it plays to a file, in real time. The file
    // carries the process id so suites run side by side never share it.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("stuntcar-disk-audio-" + std::to_string(::getpid()) + ".raw");
    // Clears any leftover under the same process id, so old samples cannot satisfy the checks.
    std::filesystem::remove(file);
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    {
        auto& audio = eng().addModule<engine::Audio>(engine::AudioBackend::Device);
        if (!audio.hasDevice()) {
            GTEST_SKIP() << "this SDL has no disk audio driver";
        }
        auto& s = scene().createObject("Speaker").addComponent<engine::AudioSource>();
        s.setClip(std::make_shared<const engine::AudioClip>("tone", 1, std::vector<float>(44100, 0.5f)));
        s.setLoop(true);
        s.play();
        // The device drains sound in real time, so the frames are paced with sleeps; about a third
        // of a second passes in all.
        for (int i = 0; i < 20; ++i) {
            eng().frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        // Shuts the engine down before the file is read, so the device is no longer writing to it.
        TearDown();
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<float> played(44100);
    in.read(reinterpret_cast<char*>(played.data()),
            static_cast<std::streamsize>(played.size() * sizeof(float)));
    // The read usually ends short of the buffer. Trimming to the bytes actually read keeps the
    // unfilled zeros from passing as recorded silence.
    played.resize(static_cast<std::size_t>(in.gcount()) / sizeof(float));
    std::filesystem::remove(file);
    EXPECT_GT(std::count(played.begin(), played.end(), 0.5f), 1000)
        << "the clip reached the device unchanged";
    EXPECT_TRUE(std::all_of(played.begin(), played.end(), [](float v) { return v == 0.0f || v == 0.5f; }))
        << "only silence (before the first mix) and the clip";
}

} // namespace

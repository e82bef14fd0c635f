#include "engine/audio/SdlAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/util/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

namespace engine {

namespace {
// Enough for a third of a second, the longest frame the game clock accepts.
constexpr std::size_t kRingFrames = 16384;

void logSilent(const std::string& why) {
    Log::info("Audio: " + why + "; sound stays silent");
}
} // namespace

SdlAudioOutput::SdlAudioOutput() : ring_(kRingFrames) {}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logSilent(std::string("no sound device (") + SDL_GetError() + ")");
        return nullptr;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    // The dummy driver (CI machines) swallows sound at its own pace; our null output is the same, only
    // deterministic.
    if (driver == nullptr || std::strcmp(driver, "dummy") == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        logSilent("no sound card (dummy driver)");
        return nullptr;
    }
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    if (!out->start()) {
        return nullptr;
    }
    return out;
}

bool SdlAudioOutput::start() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = kDeviceBufferFrames;
    want.callback = &SdlAudioOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants behind the callback.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        logSilent(std::string("cannot open the sound device (") + SDL_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Log::info(std::string("Audio: playing through ") + SDL_GetCurrentAudioDriver());
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ != 0) {
        // Closing waits for a running callback, so the ring outlives every read.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::pump(Mixer& mixer, float masterGain, double realSeconds) {
    const auto frameFrames = static_cast<std::size_t>(std::max(realSeconds, 0.0) * AudioClip::kSampleRate);
    const std::size_t target = std::min(kLeadFrames + 2 * frameFrames, ring_.capacity());
    const std::size_t queued = ring_.available();
    if (queued >= target) {
        return;
    }
    block_.resize((target - queued) * Mixer::kChannels);
    mixer.mix(std::span<float>(block_), masterGain);
    ring_.write(block_);
}

void SdlAudioOutput::fill(void* self, unsigned char* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    const std::span<float> samples(reinterpret_cast<float*>(stream),
                                   static_cast<std::size_t>(bytes) / sizeof(float));
    const std::size_t got = out->ring_.read(samples);
    // An empty ring (a stalled main thread) plays silence rather than stale samples.
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(got * Mixer::kChannels), samples.end(), 0.0f);
}

} // namespace engine

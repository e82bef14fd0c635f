#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRing.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Output to the default SDL sound device. The main thread mixes a little ahead into a ring; the
/// device's callback only copies from it, so sources are never touched off the main thread.
class SdlAudioOutput : public AudioOutput {
public:
    /// Frames kept queued beyond two frames' worth, against frame-time jitter (about 23 ms).
    static constexpr std::size_t kLeadFrames = 1024;
    /// Frames the device asks for per callback.
    static constexpr int kDeviceBufferFrames = 512;

    /// Opens the device; null (with one log line saying why) when SDL has no usable device.
    static std::unique_ptr<SdlAudioOutput> open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    /// Tops the ring up to the lead the frame time asks for.
    void pump(Mixer& mixer, float masterGain, double realSeconds) override;

private:
    SdlAudioOutput();
    bool start();
    static void fill(void* self, unsigned char* stream, int bytes);

    AudioRing ring_;
    std::vector<float> block_;
    std::uint32_t device_ = 0;
};

} // namespace engine

/*
 * Takes over the sample buffer and derives the clip's frame count from it.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assert.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    ENGINE_ASSERT(channels_ == 1 || channels_ == 2, "clips are mono or stereo");
    ENGINE_ASSERT(samples_.size() % static_cast<std::size_t>(channels_) == 0, "samples make whole frames");
    // 88200 stereo samples give 44100 frames, which is one second.
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

} // namespace engine

/*
 * Holds sound samples that are either given up front or made by a callback on first read. Both
 * kinds are read through samples(), which runs the callback once even when several threads ask
 * together; copying a clip goes through it too.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assert.h"
#include "engine/util/Log.h"
#include "engine/util/WorkCounters.h"

#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), samples_(std::move(samples)) {
    ENGINE_ASSERT(channels_ == 1 || channels_ == 2, "clips are mono or stereo");
    ENGINE_ASSERT(samples_.size() % static_cast<std::size_t>(channels_) == 0, "samples make whole frames");
    frames_ = samples_.size() / static_cast<std::size_t>(channels_);
}

AudioClip::AudioClip(std::string name, int channels, std::size_t frames,
                     std::function<std::vector<float>()> synthesize)
    : name_(std::move(name)), channels_(channels), frames_(frames), synthesize_(std::move(synthesize)),
      made_(false) {
    ENGINE_ASSERT(channels_ == 1 || channels_ == 2, "clips are mono or stereo");
}

AudioClip::AudioClip(const AudioClip& other) : AudioClip(other.name_, other.channels_, other.samples()) {}

const std::vector<float>& AudioClip::samples() const {
    // The acquire load pairs with the release store below, so a thread that sees true also sees
    // the filled samples_.
    if (!made_.load(std::memory_order_acquire)) {
        std::call_once(making_, [this] {
            WorkCounters::countSound();
            samples_ = synthesize_();
            // Frees whatever the callback captured, as it is not called again.
            synthesize_ = nullptr;
            const std::size_t expected = frames_ * static_cast<std::size_t>(channels_);
            if (samples_.size() != expected) {
                Log::error("Clip '" + name_ + "' was synthesized at the wrong length; it plays silent");
                // Silence of the promised length keeps frame indexes below frames() valid.
                samples_.assign(expected, 0.0f);
            }
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

bool AudioClip::synthesized() const {
    return made_.load(std::memory_order_acquire);
}

} // namespace engine

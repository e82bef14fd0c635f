/*
 * Passes stereo frames from one thread to another without a lock. Each side advances its own
 * running count and reads the other's to learn how much room or data there is; the counts are
 * reduced modulo the capacity only to find a slot.
 */
#include "engine/audio/AudioRing.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Assert.h"

#include <algorithm>

namespace engine {

AudioRing::AudioRing(std::size_t frames) : capacity_(frames), data_(frames * Mixer::kChannels) {
    ENGINE_ASSERT(frames > 0, "a ring holds at least one frame");
}

std::size_t AudioRing::write(std::span<const float> samples) {
    const std::size_t head = written_.load(std::memory_order_relaxed);
    const std::size_t tail = read_.load(std::memory_order_acquire);
    // Free room is the capacity less the unread frames. With capacity 4, head 6 and tail 4, two
    // frames fit, in slots 2 and 3. An odd last sample is dropped by the division.
    const std::size_t frames = std::min(samples.size() / Mixer::kChannels, capacity_ - (head - tail));
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t slot = (head + i) % capacity_ * Mixer::kChannels;
        data_[slot] = samples[i * Mixer::kChannels];
        data_[slot + 1] = samples[i * Mixer::kChannels + 1];
    }
    // The release store comes after the copies, so a reader that sees the new count also sees the
    // samples.
    written_.store(head + frames, std::memory_order_release);
    return frames;
}

std::size_t AudioRing::read(std::span<float> out) {
    const std::size_t tail = read_.load(std::memory_order_relaxed);
    const std::size_t head = written_.load(std::memory_order_acquire);
    const std::size_t frames = std::min(out.size() / Mixer::kChannels, head - tail);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t slot = (tail + i) % capacity_ * Mixer::kChannels;
        out[i * Mixer::kChannels] = data_[slot];
        out[i * Mixer::kChannels + 1] = data_[slot + 1];
    }
    // Hands the slots back only after they were copied out; an earlier store would let the writer
    // overwrite them.
    read_.store(tail + frames, std::memory_order_release);
    return frames;
}

std::size_t AudioRing::available() const {
    return written_.load(std::memory_order_acquire) - read_.load(std::memory_order_acquire);
}

} // namespace engine

#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Lock-free ring of interleaved stereo frames between one writer (the main thread's mixer) and one
/// reader (the device's callback thread).
class AudioRing {
public:
    /// A ring holding up to `frames` frames.
    explicit AudioRing(std::size_t frames);

    /// Writer: appends as many whole frames of `samples` as fit; returns the frames written.
    std::size_t write(std::span<const float> samples);
    /// Reader: fills `out` with the oldest frames; returns the frames read (the rest is untouched).
    std::size_t read(std::span<float> out);
    /// Frames written and not yet read.
    std::size_t available() const;
    /// Most frames the ring holds.
    std::size_t capacity() const { return capacity_; }

private:
    std::size_t capacity_;
    std::vector<float> data_;
    // Running frame counts; each is written by one side only, so acquire/release pairs suffice.
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

} // namespace engine

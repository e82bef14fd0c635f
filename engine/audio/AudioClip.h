#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: float samples at 44.1 kHz, mono or interleaved stereo. Immutable once
/// built, so many sources can share one clip.
class AudioClip {
public:
    /// Sample rate of every clip and of the mixer's output.
    static constexpr int kSampleRate = 44100;

    /// A clip of `channels` (1 or 2) interleaved channels; the sample count must be a whole number of
    /// frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);

    /// Name the clip was made under, for logs.
    const std::string& name() const { return name_; }
    /// 1 (mono) or 2 (stereo).
    int channels() const { return channels_; }
    /// Sample frames (one sample per channel each).
    std::size_t frames() const { return frames_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(kSampleRate); }
    /// One sample; a mono clip answers the same sample for both channels.
    float sample(std::size_t frame, int channel) const {
        return samples_[frame * static_cast<std::size_t>(channels_) +
                        static_cast<std::size_t>(channel < channels_ ? channel : 0)];
    }
    /// The interleaved samples.
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    std::vector<float> samples_;
};

} // namespace engine

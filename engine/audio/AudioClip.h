#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// A sound held in memory: float samples at 44.1 kHz, mono or interleaved stereo. Immutable once
/// built, so many sources can share one clip. A deferred clip knows its length from the start and makes
/// its samples the first time they are read, so a run that never mixes it never synthesizes it.
class AudioClip {
public:
    /// Sample rate of every clip and of the mixer's output.
    static constexpr int kSampleRate = 44100;

    /// A clip of `channels` (1 or 2) interleaved channels; the sample count must be a whole number of
    /// frames.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    /// A clip of `frames` frames whose samples `synthesize` makes (exactly frames × channels of them)
    /// on first read.
    AudioClip(std::string name, int channels, std::size_t frames,
              std::function<std::vector<float>()> synthesize);
    /// A copy holds the samples, synthesizing a deferred original first.
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip&) = delete;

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
        return samples()[frame * static_cast<std::size_t>(channels_) +
                         static_cast<std::size_t>(channel < channels_ ? channel : 0)];
    }
    /// The interleaved samples, synthesized here on the first call for a deferred clip.
    const std::vector<float>& samples() const;
    /// False while a deferred clip's samples are still unmade.
    bool synthesized() const;

private:
    std::string name_;
    int channels_;
    std::size_t frames_;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> synthesize_;
    mutable std::once_flag making_;
    mutable std::atomic<bool> made_{true};
};

} // namespace engine

#pragma once

#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace engine::synth {

/// Left and right gains of a place in the stereo field.
struct Pan {
    /// Gain of each side.
    float left = 1.0f;
    float right = 1.0f;

    /// Equal-power gains for `position` from -1 (left) to 1 (right); 0 leaves both at 1.
    static Pan at(float position);
};

/// A sample buffer that clips are drawn into. A looping canvas wraps everything written past its end
/// back to its start, so note tails and echoes cross the seam and the clip loops without a click.
class Canvas {
public:
    /// `seconds` long (rounded to whole frames), mono or stereo, wrapping when `looping`.
    Canvas(double seconds, int channels, bool looping);

    /// Frames in the canvas.
    std::size_t frames() const { return frames_; }
    /// Length in seconds.
    double seconds() const { return static_cast<double>(frames_) / AudioClip::kSampleRate; }
    /// Frame index nearest to `seconds`.
    static std::ptrdiff_t frameAt(double seconds);

    /// Adds a sample at `frame`, placed by `pan` on a stereo canvas (a mono canvas ignores it).
    void add(std::ptrdiff_t frame, float value, Pan pan = Pan{}) {
        bool inside = false;
        const std::size_t i = index(frame, inside);
        if (!inside) {
            return;
        }
        if (channels_ == 1) {
            samples_[i] += value;
            return;
        }
        samples_[2 * i] += value * pan.left;
        samples_[2 * i + 1] += value * pan.right;
    }
    /// The sample of `channel` at `frame` (wrapped on a looping canvas, 0 outside otherwise).
    float get(std::ptrdiff_t frame, int channel) const;
    /// Adds `other` (same channel count) scaled by `gain`.
    void mix(const Canvas& other, float gain);
    /// Feeds the canvas back into itself `delay` seconds later, `feedback` per repeat; on a stereo
    /// canvas the repeats swap sides.
    void echo(double delay, float feedback);
    /// Scales so the loudest sample is `peak`.
    void normalize(float peak);
    /// Turns the canvas into a clip.
    AudioClip toClip(std::string name) const;
    /// The interleaved samples, leaving the canvas empty.
    std::vector<float> takeSamples() { return std::move(samples_); }
    /// Frames a canvas of `seconds` holds.
    static std::size_t framesFor(double seconds) {
        return static_cast<std::size_t>(std::llround(seconds * AudioClip::kSampleRate));
    }

private:
    std::size_t index(std::ptrdiff_t frame, bool& inside) const {
        const auto n = static_cast<std::ptrdiff_t>(frames_);
        if (looping_) {
            // Writes land at most a clip length or so outside, so stepping beats a division.
            while (frame >= n) {
                frame -= n;
            }
            while (frame < 0) {
                frame += n;
            }
            inside = true;
            return static_cast<std::size_t>(frame);
        }
        inside = frame >= 0 && frame < n;
        return inside ? static_cast<std::size_t>(frame) : 0;
    }

    std::size_t frames_;
    int channels_;
    bool looping_;
    std::vector<float> samples_;
};

} // namespace engine::synth

#include "engine/audio/synth/Canvas.h"

#include "engine/core/Assert.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

Canvas::Canvas(double seconds, int channels, bool looping)
    : frames_(framesFor(seconds)), channels_(channels), looping_(looping),
      samples_(frames_ * static_cast<std::size_t>(channels)) {
    ENGINE_ASSERT(frames_ > 0, "a canvas holds at least one frame");
    ENGINE_ASSERT(channels == 1 || channels == 2, "canvases are mono or stereo");
}

std::ptrdiff_t Canvas::frameAt(double seconds) {
    return static_cast<std::ptrdiff_t>(std::llround(seconds * AudioClip::kSampleRate));
}

Pan Pan::at(float position) {
    const float angle = (math::clamp(position, -1.0f, 1.0f) + 1.0f) * 0.25f * math::kPi;
    // Scaled so the centre keeps full level on each side while a move keeps the total power.
    return Pan{std::cos(angle) * std::numbers::sqrt2_v<float>,
               std::sin(angle) * std::numbers::sqrt2_v<float>};
}

float Canvas::get(std::ptrdiff_t frame, int channel) const {
    bool inside = false;
    const std::size_t i = index(frame, inside);
    return inside ? samples_[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)]
                  : 0.0f;
}

void Canvas::mix(const Canvas& other, float gain) {
    ENGINE_ASSERT(other.channels_ == channels_, "mixed canvases share a channel count");
    const std::size_t n = std::min(samples_.size(), other.samples_.size());
    for (std::size_t i = 0; i < n; ++i) {
        samples_[i] += other.samples_[i] * gain;
    }
}

void Canvas::echo(double delay, float feedback) {
    const std::ptrdiff_t d = std::max<std::ptrdiff_t>(frameAt(delay), 1);
    const auto n = static_cast<std::ptrdiff_t>(frames_);
    const std::vector<float> dry = samples_;
    // On a loop the repeats reach round the seam into the start, so go round until they have died
    // down; each pass rebuilds from the dry signal so nothing is counted twice.
    const int passes = looping_ ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::ptrdiff_t f = 0; f < n; ++f) {
            for (int c = 0; c < channels_; ++c) {
                const auto i = static_cast<std::size_t>(f * channels_ + c);
                samples_[i] = dry[i] + feedback * get(f - d, channels_ == 2 ? 1 - c : c);
            }
        }
    }
}

void Canvas::normalize(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) {
        loudest = std::max(loudest, std::fabs(s));
    }
    if (loudest > 0.0f) {
        const float gain = peak / loudest;
        for (float& s : samples_) {
            s *= gain;
        }
    }
}

AudioClip Canvas::toClip(std::string name) const {
    return AudioClip(std::move(name), channels_, samples_);
}

} // namespace engine::synth

/*
 * Collects the curves and events of a clip through calls that return the clip itself, so they can
 * be chained. Vector keys are split into one curve per axis and passed to the per-axis overload,
 * which stores them. Events are kept sorted as they are added, and clipTime maps running playback
 * time onto the clip.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Assert.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// Change per second on one axis: from 0 at 0 s to 2 at 0.5 s gives 4. Two keys at the same time
// give 0 instead of a division by zero.
float slope(const AnimationClip::VectorKey& a, const AnimationClip::VectorKey& b, int axis) {
    const float span = b.time - a.time;
    return span > 0.0f ? (b.value[axis] - a.value[axis]) / span : 0.0f;
}
} // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    ENGINE_ASSERT(length > 0.0f, "a clip needs a positive length");
}

AnimationClip& AnimationClip::animate(std::string path, TransformProperty property,
                                      std::initializer_list<VectorKey> keys) {
    std::vector<VectorKey> sorted(keys);
    // Slopes need the keys in time order. The stable sort leaves keys that share a time in the
    // order they were given.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const VectorKey& a, const VectorKey& b) { return a.time < b.time; });
    std::array<std::vector<Keyframe>, 3> axes;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            // A key's tangents are the slopes of the spans on either side, which makes each span straight.
            const float in = i > 0 ? slope(sorted[i - 1], sorted[i], axis) : 0.0f;
            // The outer ends have no neighbour and get 0. For values 0, 2, 2 at 0, 1 and 3 s, the
            // middle key gets 2 in and 0 out.
            const float out = i + 1 < sorted.size() ? slope(sorted[i], sorted[i + 1], axis) : 0.0f;
            axes[static_cast<std::size_t>(axis)].push_back({sorted[i].time, sorted[i].value[axis], in, out});
        }
    }
    return animate(std::move(path), property, AnimationCurve(std::move(axes[0])),
                   AnimationCurve(std::move(axes[1])), AnimationCurve(std::move(axes[2])));
}

AnimationClip& AnimationClip::animate(std::string path, TransformProperty property, AnimationCurve x,
                                      AnimationCurve y, AnimationCurve z) {
    ENGINE_ASSERT(!x.keys().empty() && !y.keys().empty() && !z.keys().empty(),
                  "a curve needs a key per axis");
    transformCurves_.push_back({std::move(path), property, {std::move(x), std::move(y), std::move(z)}});
    return *this;
}

AnimationClip& AnimationClip::animateFloat(std::string path, std::string property, FloatSetter setter,
                                           AnimationCurve curve) {
    ENGINE_ASSERT(!curve.keys().empty(), "a curve needs a key");
    ENGINE_ASSERT(setter != nullptr, "a float curve needs a setter");
    floatCurves_.push_back({std::move(path), std::move(property), std::move(setter), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string name) {
    ENGINE_ASSERT(time >= 0.0f && time <= length_, "an event lies inside its clip");
    // upper_bound finds the place after events of equal time, so events at the same moment keep
    // the order they were added in.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, Event{time, std::move(name)});
    return *this;
}

// With a length of 1 s, 2.5 s of playback lands at 0.5 when looping and stays at 1 otherwise.
float AnimationClip::clipTime(float seconds) const {
    if (loop_) {
        return math::repeat(seconds, length_);
    }
    return math::clamp(seconds, 0.0f, length_);
}

} // namespace engine

#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// One key of an `AnimationCurve`: the value at a time and the slopes arriving at and leaving it.
/// An infinite out tangent holds the value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A value over time through keys joined by cubic Hermite segments; before the first key and after the
/// last one it holds the end values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// A curve through the keys, which may come in any order.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1): both tangents are the slope between them.
    static AnimationCurve linear(float t0, float v0, float t1, float v1);

    /// Adds a key, keeping the keys ordered by time.
    void addKey(const Keyframe& key);
    /// The keys, ordered by time.
    const std::vector<Keyframe>& keys() const { return keys_; }
    /// The curve's value at `time`; 0 for a curve without keys.
    float evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine

#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Entity;

/// A shared, code-built animation: a length, a loop flag, keyframed curves on objects named by path from
/// the animated object ("" is the object itself, "Body/Arm" a grandchild) and named events at clip times.
class AnimationClip {
public:
    /// The transform value a curve drives, in the target's local space.
    enum class TransformProperty { LocalPosition, LocalEulerAngles, LocalScale };
    /// Writes an animated float into the target object (an image's alpha, a light's intensity...).
    using FloatSetter = std::function<void(Entity&, float)>;

    /// A key of a vector curve given as whole vectors: the curve runs straight from key to key.
    struct VectorKey {
        float time;
        Vector3 value;
    };
    /// A transform curve, one curve per axis; Euler angles are degrees, so a span can turn past half a turn.
    struct TransformCurve {
        std::string path;
        TransformProperty property;
        std::array<AnimationCurve, 3> axes;

        /// The vector at clip time `t`.
        Vector3 evaluate(float t) const {
            return {axes[0].evaluate(t), axes[1].evaluate(t), axes[2].evaluate(t)};
        }
    };
    /// A float curve written through a setter; `property` names the value for blending and logs. Curves of
    /// several clips on one path and property are one value: the first curve's setter writes it.
    struct FloatCurve {
        std::string path;
        std::string property;
        FloatSetter setter;
        AnimationCurve curve;
    };
    /// A named moment; handlers bound under the name run each time playback passes it.
    struct Event {
        float time;
        std::string name;
    };

    /// A clip of `length` seconds (positive).
    AnimationClip(std::string name, float length, bool loop);

    /// Name, length in seconds and whether playback wraps round.
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    /// Adds a curve on a transform property of the object at `path`, straight between the keys.
    AnimationClip& animate(std::string path, TransformProperty property,
                           std::initializer_list<VectorKey> keys);
    /// Adds a curve on a transform property shaped per axis.
    AnimationClip& animate(std::string path, TransformProperty property, AnimationCurve x, AnimationCurve y,
                           AnimationCurve z);
    /// Adds a curve on a float property of the object at `path`.
    AnimationClip& animateFloat(std::string path, std::string property, FloatSetter setter,
                                AnimationCurve curve);
    /// Adds an event at `time` seconds (0 to length).
    AnimationClip& addEvent(float time, std::string name);

    /// The curves, in the order they were added.
    const std::vector<TransformCurve>& transformCurves() const { return transformCurves_; }
    const std::vector<FloatCurve>& floatCurves() const { return floatCurves_; }
    /// Events in time order.
    const std::vector<Event>& events() const { return events_; }

    /// Where `seconds` of playback land in the clip: wrapped when looping, else held at the ends.
    float clipTime(float seconds) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<TransformCurve> transformCurves_;
    std::vector<FloatCurve> floatCurves_;
    std::vector<Event> events_;
};

} // namespace engine

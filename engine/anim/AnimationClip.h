#pragma once

#include "engine/anim/KeyframeTrack.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A shared, code-built animation: a length, a loop flag, keyframed curves on objects named by path from
/// the animated object ("" is the object itself, "Body/Arm" a grandchild) and named events at clip times.
class AnimationClip {
public:
    /// The transform value a curve drives, in the target's local space.
    enum class TransformProperty { LocalPosition, LocalEulerAngles, LocalScale };
    /// Writes an animated float into the target object (an image's alpha, a light's intensity...).
    using FloatSetter = std::function<void(GameObject&, float)>;

    /// A transform curve; Euler angles are degrees, so a key span can turn more than half a turn.
    struct TransformCurve {
        std::string path;
        TransformProperty property;
        KeyframeTrack<Vector3> track;
    };
    /// A float curve written through a setter; `property` names the value for blending and logs. Curves of
    /// several clips on one path and property are one value: the first curve's setter writes it.
    struct FloatCurve {
        std::string path;
        std::string property;
        FloatSetter setter;
        KeyframeTrack<float> track;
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

    /// Adds a curve on a transform property of the object at `path`.
    AnimationClip& animate(std::string path, TransformProperty property, KeyframeTrack<Vector3> track);
    /// Adds a curve on a float property of the object at `path`.
    AnimationClip& animateFloat(std::string path, std::string property, FloatSetter setter,
                                KeyframeTrack<float> track);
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

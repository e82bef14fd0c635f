#include "engine/anim/AnimationClip.h"

#include "engine/core/Assert.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    ENGINE_ASSERT(length > 0.0f, "a clip needs a positive length");
}

AnimationClip& AnimationClip::animate(std::string path, TransformProperty property,
                                      KeyframeTrack<Vector3> track) {
    ENGINE_ASSERT(!track.empty(), "a curve needs a key");
    transformCurves_.push_back({std::move(path), property, std::move(track)});
    return *this;
}

AnimationClip& AnimationClip::animateFloat(std::string path, std::string property, FloatSetter setter,
                                           KeyframeTrack<float> track) {
    ENGINE_ASSERT(!track.empty(), "a curve needs a key");
    ENGINE_ASSERT(setter != nullptr, "a float curve needs a setter");
    floatCurves_.push_back({std::move(path), std::move(property), std::move(setter), std::move(track)});
    return *this;
}

AnimationClip& AnimationClip::addEvent(float time, std::string name) {
    ENGINE_ASSERT(time >= 0.0f && time <= length_, "an event lies inside its clip");
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, Event{time, std::move(name)});
    return *this;
}

float AnimationClip::clipTime(float seconds) const {
    if (loop_) {
        return mathf::repeat(seconds, length_);
    }
    return mathf::clamp(seconds, 0.0f, length_);
}

} // namespace engine

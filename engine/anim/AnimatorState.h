#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorTransition.h"

#include <deque>
#include <memory>
#include <string>

namespace engine {

/// A named state of a layer: the clip it plays (or none), its playback speed and its transitions out.
class AnimatorState {
public:
    /// Length a state without a clip counts as, so exit times still mean something.
    static constexpr float kEmptyLength = 1.0f;

    /// A state playing `clip` (which may be null) at speed 1.
    AnimatorState(std::string name, std::shared_ptr<const AnimationClip> clip);

    /// The state's name, unique in its layer.
    const std::string& name() const { return name_; }
    /// The clip, or null for a state that animates nothing.
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    /// Seconds of one pass of the clip (kEmptyLength without a clip).
    float length() const { return clip_ ? clip_->length() : kEmptyLength; }
    /// True when the clip repeats.
    bool loop() const { return clip_ && clip_->loop(); }
    /// Playback rate relative to the animator's speed (not negative).
    float speed() const { return speed_; }
    AnimatorState& setSpeed(float speed);
    /// Transitions out of this state, checked in the order they were added.
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

private:
    friend class AnimatorLayer;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float speed_ = 1.0f;
    std::deque<AnimatorTransition> transitions_;
};

} // namespace engine

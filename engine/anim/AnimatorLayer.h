#pragma once

#include "engine/anim/AnimatorState.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AnimatorController;

/// One state machine of a controller: named states (the first added is the default), transitions between
/// them and from any state, a blend weight over the layers below, and whether it runs the IK pass.
class AnimatorLayer {
public:
    /// A layer of `controller`, which resolves the parameters its conditions name.
    AnimatorLayer(const AnimatorController& controller, std::string name, float weight, bool ikPass);

    /// The layer's name.
    const std::string& name() const { return name_; }
    /// Weight every animator starts this layer with (the base layer always counts as 1).
    float defaultWeight() const { return weight_; }
    void setDefaultWeight(float weight);
    /// True when animators send OnAnimatorIK for this layer and solve its goals.
    bool ikPass() const { return ikPass_; }
    void setIkPass(bool on) { ikPass_ = on; }

    /// Adds a state with a unique name; the clip may be null.
    AnimatorState& addState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    /// Makes an existing state the one the layer starts in.
    void setDefaultState(std::string_view name);
    /// Adds a transition between two existing states.
    AnimatorTransition& addTransition(std::string_view from, std::string_view to);
    /// Adds a transition that may leave whatever state is playing; checked before the state's own.
    AnimatorTransition& addAnyStateTransition(std::string_view to);

    /// Index of the state `name`, or -1.
    int stateIndex(std::string_view name) const;
    const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    int stateCount() const { return static_cast<int>(states_.size()); }
    /// Index of the default state, or -1 while the layer has none.
    int defaultState() const { return defaultState_; }
    const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }

private:
    int requireState(std::string_view name) const;

    const AnimatorController* controller_;
    std::string name_;
    float weight_;
    bool ikPass_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> anyState_;
    int defaultState_ = -1;
};

} // namespace engine

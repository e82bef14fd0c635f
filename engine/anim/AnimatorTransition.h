#pragma once

#include "engine/anim/AnimatorCondition.h"

#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

/// A way out of a state (or out of any state) into `destination`: taken when all its conditions hold and,
/// with an exit time, once the source state's normalised time has passed it. The layer then cross-fades
/// over `duration` seconds of animator time.
class AnimatorTransition {
public:
    /// A transition to state `destination` of a layer of `controller`.
    AnimatorTransition(const AnimatorController& controller, int destination);

    /// Adds a condition on the parameter `parameter`; it must exist and suit the mode.
    AnimatorTransition& when(std::string_view parameter, AnimatorConditionMode mode, float threshold = 0.0f);
    /// Waits for the source's normalised time (1 is the end of the first pass).
    AnimatorTransition& setExitTime(float normalizedTime);
    /// Cross-fade length in seconds; 0 switches at once.
    AnimatorTransition& setDuration(float seconds);
    /// Where the destination starts, as normalised time.
    AnimatorTransition& setOffset(float normalizedTime);
    /// Lets an any-state transition restart the state it leads to.
    AnimatorTransition& setCanTransitionToSelf(bool on);

    /// Index of the destination state in its layer.
    int destination() const { return destination_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    bool hasExitTime() const { return hasExitTime_; }
    float exitTime() const { return exitTime_; }
    float duration() const { return duration_; }
    float offset() const { return offset_; }
    bool canTransitionToSelf() const { return canTransitionToSelf_; }

private:
    const AnimatorController* controller_;
    int destination_;
    std::vector<AnimatorCondition> conditions_;
    bool hasExitTime_ = false;
    float exitTime_ = 1.0f;
    float duration_ = 0.0f;
    float offset_ = 0.0f;
    bool canTransitionToSelf_ = false;
};

} // namespace engine

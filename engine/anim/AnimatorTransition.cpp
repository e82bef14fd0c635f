/*
 * Configures a transition through setters that return it, so calls can be chained. Conditions are
 * checked against the controller when added and stored with the parameter's index, so playback
 * needs no name lookup. The other settings are plain values that the layer's playback reads.
 */
#include "engine/anim/AnimatorTransition.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Assert.h"

namespace engine {

namespace {
// Pairs each mode with the types it can test. Triggers allow only If, and equality is kept to
// ints, so a float can only be compared with Greater or Less.
bool modeSuits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
    case AnimatorConditionMode::If:
        return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::IfNot:
        return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    return false;
}
} // namespace

AnimatorTransition::AnimatorTransition(const AnimatorController& controller, int destination)
    : controller_(&controller), destination_(destination) {}

AnimatorTransition& AnimatorTransition::when(std::string_view parameter, AnimatorConditionMode mode,
                                             float threshold) {
    // The name is resolved now, so the parameter must already have been added to the controller.
    const int index = controller_->parameterIndex(parameter);
    ENGINE_ASSERT(index >= 0, "a condition names a parameter of its controller");
    // Follows the index check because it uses the index to read the parameter's type.
    ENGINE_ASSERT(modeSuits(mode, controller_->parameters()[index].type),
                  "the condition suits the parameter");
    conditions_.push_back({index, mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::setExitTime(float normalizedTime) {
    // Values above 1 are allowed: 2.5 waits until halfway through the third pass.
    ENGINE_ASSERT(normalizedTime >= 0.0f, "exit times are not negative");
    hasExitTime_ = true;
    exitTime_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::setDuration(float seconds) {
    ENGINE_ASSERT(seconds >= 0.0f, "fades are not negative");
    duration_ = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::setOffset(float normalizedTime) {
    ENGINE_ASSERT(normalizedTime >= 0.0f, "offsets are not negative");
    offset_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::setCanTransitionToSelf(bool on) {
    // Playback reads this only for any-state transitions; one listed on a state may lead back to
    // that state regardless.
    canTransitionToSelf_ = on;
    return *this;
}

} // namespace engine

/*
 * Builds one layer's state machine. Callers name states, while the layer stores their indices in
 * transitions and as the default state; this works because states are only appended, so an index
 * keeps its meaning. States must therefore be added before anything refers to them.
 */
#include "engine/anim/AnimatorLayer.h"

#include "engine/core/Assert.h"

#include <utility>

namespace engine {

AnimatorLayer::AnimatorLayer(const AnimatorController& controller, std::string name, float weight,
                             bool ikPass)
    : controller_(&controller), name_(std::move(name)), ikPass_(ikPass) {
    // Goes through the setter so that the constructor's weight meets the same range check.
    setDefaultWeight(weight);
}

void AnimatorLayer::setDefaultWeight(float weight) {
    ENGINE_ASSERT(weight >= 0.0f && weight <= 1.0f, "layer weights lie in [0, 1]");
    weight_ = weight;
}

AnimatorState& AnimatorLayer::addState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    ENGINE_ASSERT(stateIndex(name) < 0, "state names are unique in a layer");
    states_.emplace_back(std::move(name), std::move(clip));
    // Only the first state gets here with a negative index, so later additions leave a default
    // chosen by setDefaultState() alone.
    if (defaultState_ < 0) {
        defaultState_ = 0;
    }
    return states_.back();
}

void AnimatorLayer::setDefaultState(std::string_view name) {
    defaultState_ = requireState(name);
}

AnimatorTransition& AnimatorLayer::addTransition(std::string_view from, std::string_view to) {
    const int source = requireState(from);
    // The transition lives in its source state's own list, so only the destination index needs
    // storing.
    return states_[static_cast<std::size_t>(source)].transitions_.emplace_back(*controller_,
                                                                               requireState(to));
}

AnimatorTransition& AnimatorLayer::addAnyStateTransition(std::string_view to) {
    return anyState_.emplace_back(*controller_, requireState(to));
}

int AnimatorLayer::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorLayer::requireState(std::string_view name) const {
    const int index = stateIndex(name);
    ENGINE_ASSERT(index >= 0, "transitions connect states added to the layer");
    return index;
}

} // namespace engine

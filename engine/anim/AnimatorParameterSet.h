#pragma once

#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorParameter.h"

#include <vector>

namespace engine {

/// One animator's current parameter values, indexed like its controller's parameters.
class AnimatorParameterSet {
public:
    /// Starts every parameter from its default.
    void reset(const std::vector<AnimatorParameter>& definitions);

    /// A parameter's value by index (bools and triggers read 0 or 1).
    double value(int index) const { return values_[static_cast<std::size_t>(index)]; }
    void setValue(int index, double value) { values_[static_cast<std::size_t>(index)] = value; }

    /// True when every condition holds (also for none).
    bool allHold(const std::vector<AnimatorCondition>& conditions) const;
    /// Clears the triggers that these conditions tested: taking a transition uses them up.
    void consumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    bool holds(const AnimatorCondition& c) const;

    const std::vector<AnimatorParameter>* definitions_ = nullptr;
    std::vector<double> values_;
};

} // namespace engine

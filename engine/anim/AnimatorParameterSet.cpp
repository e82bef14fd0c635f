/*
 * Holds one animator's parameter values and tests transition conditions against them. reset() must
 * run first: it sizes the value list and keeps a pointer to the definitions, which
 * consumeTriggers() reads for the types. That list must therefore outlive this set.
 */
#include "engine/anim/AnimatorParameterSet.h"

namespace engine {

void AnimatorParameterSet::reset(const std::vector<AnimatorParameter>& definitions) {
    definitions_ = &definitions;
    values_.clear();
    for (const AnimatorParameter& p : definitions) {
        values_.push_back(p.defaultValue);
    }
}

bool AnimatorParameterSet::allHold(const std::vector<AnimatorCondition>& conditions) const {
    for (const AnimatorCondition& c : conditions) {
        if (!holds(c)) {
            return false;
        }
    }
    return true;
}

void AnimatorParameterSet::consumeTriggers(const std::vector<AnimatorCondition>& conditions) {
    for (const AnimatorCondition& c : conditions) {
        // Bools, floats and ints keep their values; only a trigger is used up.
        if ((*definitions_)[static_cast<std::size_t>(c.parameter)].type == AnimatorParameterType::Trigger) {
            setValue(c.parameter, 0.0);
        }
    }
}

bool AnimatorParameterSet::holds(const AnimatorCondition& c) const {
    const double v = value(c.parameter);
    switch (c.mode) {
    case AnimatorConditionMode::If:
        return v != 0.0;
    case AnimatorConditionMode::IfNot:
        return v == 0.0;
    case AnimatorConditionMode::Greater:
        // Greater and Less are strict, so a value equal to the threshold satisfies neither.
        return v > c.threshold;
    case AnimatorConditionMode::Less:
        return v < c.threshold;
    case AnimatorConditionMode::Equals:
        // The cast drops the threshold's fraction, so 2.9 compares as 2.
        return v == static_cast<double>(static_cast<int>(c.threshold));
    case AnimatorConditionMode::NotEqual:
        return v != static_cast<double>(static_cast<int>(c.threshold));
    }
    return false;
}

} // namespace engine

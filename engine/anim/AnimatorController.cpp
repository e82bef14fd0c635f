/*
 * Assembles the controller asset: parameters go into one indexed list, whatever their type, and
 * layers into another. Conditions and animators then refer to a parameter by its index, so the
 * order of adding fixes the numbering. Each layer gets a reference back to this controller, which
 * its transitions use to look parameters up by name.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Assert.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimatorController::AnimatorController() {
    // Created here so that baseLayer() has a front element to return from the start.
    layers_.emplace_back(*this, std::string(kBaseLayerName), 1.0f, false);
}

int AnimatorController::addBool(std::string name, bool defaultValue) {
    // Values of all types share one double, so a bool becomes 1 or 0.
    return addParameter(std::move(name), AnimatorParameterType::Bool, defaultValue ? 1.0 : 0.0);
}

int AnimatorController::addFloat(std::string name, float defaultValue) {
    return addParameter(std::move(name), AnimatorParameterType::Float, defaultValue);
}

int AnimatorController::addInt(std::string name, int defaultValue) {
    return addParameter(std::move(name), AnimatorParameterType::Int, defaultValue);
}

int AnimatorController::addTrigger(std::string name) {
    return addParameter(std::move(name), AnimatorParameterType::Trigger, 0.0);
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimatorLayer& AnimatorController::addLayer(std::string name, float weight, bool ikPass) {
    // The deque keeps references to earlier layers valid when another is appended, so callers may
    // hold on to them.
    return layers_.emplace_back(*this, std::move(name), weight, ikPass);
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const AnimatorLayer& l : layers_) {
        for (int i = 0; i < l.stateCount(); ++i) {
            const auto& clip = l.state(i).clip();
            // Compares pointers, so two separate clip objects with equal contents are both listed;
            // states without a clip are passed over.
            if (clip && std::find(out.begin(), out.end(), clip) == out.end()) {
                out.push_back(clip);
            }
        }
    }
    return out;
}

int AnimatorController::addParameter(std::string name, AnimatorParameterType type, double defaultValue) {
    ENGINE_ASSERT(parameterIndex(name) < 0, "parameter names are unique in a controller");
    parameters_.push_back({std::move(name), type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

} // namespace engine

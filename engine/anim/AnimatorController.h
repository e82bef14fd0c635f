#pragma once

#include "engine/anim/AnimatorLayer.h"
#include "engine/anim/AnimatorParameter.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A state-machine asset built in code and shared by every animator that plays it: parameters, then
/// layers of states and transitions. Starts with one layer, the base layer. Add parameters before the
/// conditions that test them and states before the transitions that join them.
class AnimatorController {
public:
    /// Name of the layer every controller starts with.
    static constexpr std::string_view kBaseLayerName = "Base Layer";

    /// A controller with only the (empty) base layer.
    AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    /// Adds a parameter with a unique name; returns its index.
    int addBool(std::string name, bool defaultValue = false);
    int addFloat(std::string name, float defaultValue = 0.0f);
    int addInt(std::string name, int defaultValue = 0);
    int addTrigger(std::string name);
    /// Index of the parameter `name`, or -1.
    int parameterIndex(std::string_view name) const;
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }

    /// The first layer.
    AnimatorLayer& baseLayer() { return layers_.front(); }
    /// Adds a layer above the others.
    AnimatorLayer& addLayer(std::string name, float weight = 1.0f, bool ikPass = false);
    AnimatorLayer& layer(int index) { return layers_[static_cast<std::size_t>(index)]; }
    const AnimatorLayer& layer(int index) const { return layers_[static_cast<std::size_t>(index)]; }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    /// Every clip its states play, each once, in layer and state order.
    std::vector<std::shared_ptr<const AnimationClip>> clips() const;

private:
    int addParameter(std::string name, AnimatorParameterType type, double defaultValue);

    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorLayer> layers_;
};

} // namespace engine

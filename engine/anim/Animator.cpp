/*
 * Plays an AnimatorController on an entity. Callers set parameters by name, and step() advances
 * every layer with them, writes the blended pose, runs the IK passes and finally dispatches the
 * events that fired. Clip curves and rig bones are bound to the entity only when first needed, and
 * changing the controller or rig, or calling rebind(), makes that happen again. Enabled animators
 * register themselves in one shared list, which enabledAnimators() exposes.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Assert.h"
#include "engine/core/Entity.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// A local static is created on first use, so the list exists whichever code asks for it first. It
// holds plain pointers, valid because OnDisable takes out what OnEnable put in.
std::vector<Animator*>& enabledList() {
    static std::vector<Animator*> list;
    return list;
}

const char* typeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// currentStateName returns a reference, so its "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
} // namespace

// Everything tied to the old controller is dropped before the null check, so passing null leaves
// an animator that does nothing. Event handlers are bound by name and stay in place across the
// swap.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    binding_.clear();
    warnings_.clear();
    layers_.clear();
    layerWeights_.clear();
    if (!controller_) {
        return;
    }
    for (int i = 0; i < controller_->layerCount(); ++i) {
        const AnimatorLayer& layer = controller_->layer(i);
        for (int s = 0; s < layer.stateCount(); ++s) {
            for (const AnimatorTransition& t : layer.state(s).transitions()) {
                ENGINE_ASSERT(t.hasExitTime() || !t.conditions().empty(),
                              "a transition needs a condition or an exit time");
            }
        }
        // Stricter than for a state's own transitions: an exit time alone is not enough here.
        for (const AnimatorTransition& t : layer.anyStateTransitions()) {
            ENGINE_ASSERT(!t.conditions().empty(), "an any-state transition needs a condition");
        }
        layerWeights_.push_back(layer.defaultWeight());
    }
    // The layers must be sized and the parameters reset before restart(), which starts each
    // layer's default state by index.
    layers_.resize(layerWeights_.size());
    parameters_.reset(controller_->parameters());
    restart();
}

// Only marks the rig as unbound; ensureBound() connects it at the next step or bone request.
void Animator::setRig(std::shared_ptr<const HumanoidRig> rig) {
    rig_ = std::move(rig);
    ik_.clear();
    rigBound_ = false;
}

// For use after the objects under the entity have changed. Playing states, parameters and layer
// weights are kept.
void Animator::rebind() {
    binding_.clear();
    rigBound_ = false;
}

void Animator::setSpeed(float speed) {
    ENGINE_ASSERT(speed >= 0.0f, "animators do not play backwards");
    speed_ = speed;
}

void Animator::setBool(std::string_view name, bool value) {
    // Parameters of every type are stored as double, which holds each float and 32-bit int
    // exactly, so nothing is lost on the way back.
    setParameter(name, AnimatorParameterType::Bool, value ? 1.0 : 0.0);
}

bool Animator::getBool(std::string_view name) const {
    return readParameter(name, AnimatorParameterType::Bool) != 0.0;
}

void Animator::setFloat(std::string_view name, float value) {
    setParameter(name, AnimatorParameterType::Float, value);
}

float Animator::getFloat(std::string_view name) const {
    return static_cast<float>(readParameter(name, AnimatorParameterType::Float));
}

void Animator::setInteger(std::string_view name, int value) {
    setParameter(name, AnimatorParameterType::Int, value);
}

int Animator::getInteger(std::string_view name) const {
    return static_cast<int>(readParameter(name, AnimatorParameterType::Int));
}

void Animator::setTrigger(std::string_view name) {
    setParameter(name, AnimatorParameterType::Trigger, 1.0);
}

void Animator::resetTrigger(std::string_view name) {
    setParameter(name, AnimatorParameterType::Trigger, 0.0);
}

// An unknown state is logged and leaves playback as it was, whereas a layer out of range is an
// assertion failure. The transforms change only at the next step.
void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        warnings_.warn("play",
                       "Animator on '" + name() + "' has no controller to play '" + std::string(state) + "'");
        return;
    }
    requireLayer(layer);
    const AnimatorLayer& l = controller_->layer(layer);
    const int index = l.stateIndex(state);
    if (index < 0) {
        warnings_.warn("state:" + std::string(state), "Animator on '" + name() + "': no state '" +
                                                          std::string(state) + "' in layer '" + l.name() +
                                                          "'");
        return;
    }
    layers_[static_cast<std::size_t>(layer)].start(l, index, normalizedTime);
}

// Checks the layer range itself, so a layer that does not exist gives false rather than an
// assertion failure.
bool Animator::hasState(std::string_view state, int layer) const {
    return controller_ && layer >= 0 && layer < layerCount() &&
           controller_->layer(layer).stateIndex(state) >= 0;
}

const std::string& Animator::currentStateName(int layer) const {
    if (!controller_) {
        return kNoState;
    }
    requireLayer(layer);
    const int state = layers_[static_cast<std::size_t>(layer)].currentState();
    return state < 0 ? kNoState : controller_->layer(layer).state(state).name();
}

float Animator::currentStateNormalizedTime(int layer) const {
    if (!controller_) {
        return 0.0f;
    }
    requireLayer(layer);
    return layers_[static_cast<std::size_t>(layer)].normalizedTime(controller_->layer(layer));
}

float Animator::currentStateLength(int layer) const {
    if (!controller_) {
        return 0.0f;
    }
    requireLayer(layer);
    const int index = layers_[static_cast<std::size_t>(layer)].currentState();
    if (index < 0) {
        return 0.0f;
    }
    const AnimatorState& s = controller_->layer(layer).state(index);
    // A 2 s state at speed 2 lasts 1 s; at speed 0 the plain length is returned to avoid dividing
    // by zero. The animator's own speed_ is not counted in.
    return s.speed() > 0.0f ? s.length() / s.speed() : s.length();
}

bool Animator::isInTransition(int layer) const {
    if (!controller_) {
        return false;
    }
    requireLayer(layer);
    return layers_[static_cast<std::size_t>(layer)].inTransition();
}

float Animator::layerWeight(int layer) const {
    requireLayer(layer);
    // Layer 0 is the base and counts in full, whatever setLayerWeight stored for it.
    return layer == 0 ? 1.0f : layerWeights_[static_cast<std::size_t>(layer)];
}

void Animator::setLayerWeight(int layer, float weight) {
    requireLayer(layer);
    ENGINE_ASSERT(weight >= 0.0f && weight <= 1.0f, "layer weights lie in [0, 1]");
    layerWeights_[static_cast<std::size_t>(layer)] = weight;
}

void Animator::bindEvent(std::string name, Component& owner, std::function<void()> handler) {
    handlers_.bind(std::move(name), owner, std::move(handler));
}

void Animator::unbindEvents(const Component& owner) {
    handlers_.unbind(owner);
}

// The rotation goes straight into the transform, so the pose written by a later step can replace
// it.
void Animator::setBoneLocalRotation(HumanBone bone, const Quaternion& rotation) {
    if (Transform* t = boneTransform(bone)) {
        t->setLocalRotation(rotation);
        return;
    }
    warnings_.warn("override:" + std::to_string(static_cast<int>(bone)),
                   "Animator on '" + name() + "': its rig has no bone " +
                       std::to_string(static_cast<int>(bone)) + " to turn");
}

// Binds first, so bones can be asked for before the first step. The result is null when the rig
// has no such bone, or no rig is set.
Transform* Animator::boneTransform(HumanBone bone) {
    ensureBound();
    return ik_.bone(bone);
}

void Animator::step(float deltaTime) {
    if (!controller_) {
        return;
    }
    ensureBound();
    const float seconds = deltaTime * speed_;
    firedEvents_.clear();
    // All layers advance before any pose is written, so the blend shows every layer at the same
    // moment. A 0.02 s frame at speed 0.5 moves them by 0.01 s.
    for (int i = 0; i < layerCount(); ++i) {
        layers_[static_cast<std::size_t>(i)].advance(controller_->layer(i), seconds, parameters_,
                                                     firedEvents_);
    }
    applyPose();
    // IK runs after the pose is written, since it corrects the limbs from where the clips have put
    // them.
    for (int i = 0; i < layerCount(); ++i) {
        if (controller_->layer(i).ikPass()) {
            runIkPass(i);
        }
    }
    // Handlers may play states or swap the controller; they run on a list of their own.
    const std::vector<std::string> events = std::move(firedEvents_);
    // A vector that has been moved from has unspecified contents, so it is emptied explicitly.
    firedEvents_.clear();
    for (const std::string& e : events) {
        handlers_.dispatch(e, name(), warnings_);
    }
}

// This is the live list, not a copy: an event handler that enables or disables an animator changes
// it under a caller that is looping over it.
const std::vector<Animator*>& Animator::enabledAnimators() {
    return enabledList();
}

// Enabling starts the default states from the beginning again, while parameters and layer weights
// keep their values.
void Animator::OnEnable() {
    enabledList().push_back(this);
    restart();
}

void Animator::OnDisable() {
    std::erase(enabledList(), this);
}

// Resolves a name to an index, or logs and returns -1 when the name is unknown or the type
// differs. Types are not converted: setFloat on an int parameter is ignored, and getFloat on it
// gives 0.
int Animator::parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->parameterIndex(name) : -1;
    if (index < 0) {
        warnings_.warn("param:" + std::string(name),
                       "Animator on '" + this->name() + "': no parameter '" + std::string(name) + "'");
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        warnings_.warn("param:" + std::string(name), "Animator on '" + this->name() + "': parameter '" +
                                                         std::string(name) + "' is a " + typeName(actual) +
                                                         ", not a " + typeName(type));
        return -1;
    }
    return index;
}

void Animator::setParameter(std::string_view name, AnimatorParameterType type, double value) {
    if (const int index = parameter(name, type); index >= 0) {
        parameters_.setValue(index, value);
    }
}

double Animator::readParameter(std::string_view name, AnimatorParameterType type) const {
    const int index = parameter(name, type);
    return index >= 0 ? parameters_.value(index) : 0.0;
}

void Animator::restart() {
    if (!controller_) {
        return;
    }
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorLayer& layer = controller_->layer(i);
        // A layer without a default state is left as it is.
        if (layer.defaultState() >= 0) {
            layers_[static_cast<std::size_t>(i)].start(layer, layer.defaultState(), 0.0f);
        }
    }
}

// Cheap to call often, since each half runs only while unbound. rigBound_ is set even if some
// bones were not found, so the search is not repeated every frame; rebind() asks for a new one.
void Animator::ensureBound() {
    if (controller_ && !binding_.bound()) {
        binding_.bind(entity(), *controller_, warnings_);
    }
    if (rig_ && !rigBound_) {
        ik_.bind(entity(), *rig_, warnings_);
        rigBound_ = true;
    }
}

void Animator::applyPose() {
    for (int i = 0; i < layerCount(); ++i) {
        const float weight = layerWeight(i);
        // A silent layer adds nothing to the pose, but step() has already advanced it, so its time
        // and events carry on.
        if (weight <= 0.0f) {
            continue;
        }
        binding_.beginLayer();
        layers_[static_cast<std::size_t>(i)].visitStates(
            controller_->layer(i), [this](const AnimatorState& state, float clipTime, float w) {
                // A state may have no clip; it then contributes no samples to the layer.
                if (state.clip()) {
                    binding_.sample(*state.clip(), clipTime, w);
                }
            });
        binding_.endLayer(weight);
    }
    // The transforms are written once, after every layer has been blended in.
    binding_.apply();
}

// Goals are cleared first so that those of an earlier layer or frame do not carry over. The
// components on this entity then set new ones in OnAnimatorIK, and solve() uses them.
void Animator::runIkPass(int layer) {
    ik_.resetGoals();
    for (Component* c : entity().getComponents<Component>()) {
        if (c->isActiveAndEnabled() && !c->destroyPending()) {
            c->OnAnimatorIK(layer);
        }
    }
    ik_.solve();
}

void Animator::requireLayer(int layer) const {
    ENGINE_ASSERT(layer >= 0 && layer < layerCount(), "the layer exists in the controller");
}

} // namespace engine

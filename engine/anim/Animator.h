#pragma once

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/anim/AnimatorBinding.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIk.h"
#include "engine/anim/AnimatorLayerPlayback.h"
#include "engine/anim/AnimatorParameterSet.h"
#include "engine/anim/AnimatorWarnings.h"
#include "engine/anim/HumanBone.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/anim/IkGoal.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

/// Plays an animator controller on its object's tree. The `AnimatorSystem` module steps every enabled
/// animator after Update, routines and delayed calls, before LateUpdate. Each step: the layers advance and
/// take due transitions, the pose is written, each IK layer sends OnAnimatorIK(layer) to the object's
/// components and solves its goals, then the clip events passed during the step run their handlers.
/// Enabling the animator (again) restarts every layer from its default state; parameters keep their values.
class Animator : public Component {
public:
    /// Which clock drives the animator.
    enum class UpdateMode { Normal, UnscaledTime };

    /// Plays `controller` from its default states with default parameters; null stops animating.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    /// The humanoid rig IK and bone overrides act on; null for none.
    void setRig(std::shared_ptr<const HumanoidRig> rig);
    /// Finds animated objects and bones again, after the tree under the animator changed.
    void rebind();

    /// Playback rate of every layer (not negative); 1 is normal speed.
    float speed() const { return speed_; }
    void setSpeed(float speed);
    UpdateMode updateMode() const { return updateMode_; }
    /// UnscaledTime keeps animating while the world time scale is 0.
    void setUpdateMode(UpdateMode mode) { updateMode_ = mode; }

    /// Parameter access by name; a missing name or a wrong type is logged once and ignored (reads 0).
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition testing it is taken or it is reset.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// Jumps to `state` at `normalizedTime` (the start by default), even when it is already playing, without
    /// a fade; an unknown state is logged once and ignored.
    void play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    /// True when the layer has a state of that name.
    bool hasState(std::string_view state, int layer = 0) const;
    /// Name of the layer's current state (the destination during a fade); "" without a controller.
    const std::string& currentStateName(int layer = 0) const;
    /// Current state's time in passes of its clip (1.5 is halfway through the second pass).
    float currentStateNormalizedTime(int layer = 0) const;
    /// Seconds one pass of the current state takes at its own speed.
    float currentStateLength(int layer = 0) const;
    /// True while the layer cross-fades between two states.
    bool isInTransition(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    /// Weight of a layer over the ones below; the base layer always counts fully.
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    /// Runs `handler` each time a clip event named `name` fires; dropped once `owner` is destroyed.
    void bindEvent(std::string name, Component& owner, std::function<void()> handler);
    /// Drops every event handler `owner` bound.
    void unbindEvents(const Component& owner);

    /// IK goals for this pass (set them from OnAnimatorIK; each pass starts with zero weights).
    void setIkPositionWeight(IkGoal goal, float weight) { ik_.setPositionWeight(goal, weight); }
    void setIkRotationWeight(IkGoal goal, float weight) { ik_.setRotationWeight(goal, weight); }
    void setIkPosition(IkGoal goal, const Vector3& position) { ik_.setPosition(goal, position); }
    void setIkRotation(IkGoal goal, const Quaternion& rotation) { ik_.setRotation(goal, rotation); }
    float ikPositionWeight(IkGoal goal) const { return ik_.positionWeight(goal); }
    float ikRotationWeight(IkGoal goal) const { return ik_.rotationWeight(goal); }
    const Vector3& ikPosition(IkGoal goal) const { return ik_.position(goal); }
    const Quaternion& ikRotation(IkGoal goal) const { return ik_.rotation(goal); }
    /// How far the head turns towards the look-at position, 0 to 1.
    void setLookAtWeight(float weight) { ik_.setLookAtWeight(weight); }
    void setLookAtPosition(const Vector3& position) { ik_.setLookAtPosition(position); }
    float lookAtWeight() const { return ik_.lookAtWeight(); }
    const Vector3& lookAtPosition() const { return ik_.lookAtPosition(); }
    /// Sets a rig bone's local rotation now (from OnAnimatorIK it overrides this pass's pose); a bone the
    /// rig or tree lacks is logged once.
    void setBoneLocalRotation(HumanBone bone, const Quaternion& rotation);
    /// The rig bone's transform, or null.
    Transform* boneTransform(HumanBone bone);

    /// Advances by `deltaTime` seconds (before speed); the module calls this.
    void step(float deltaTime);
    /// Every enabled and active animator, in order of enabling.
    static const std::vector<Animator*>& enabledAnimators();

    /// Joins the stepped animators and restarts the layers; leaves them when disabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    int parameter(std::string_view name, AnimatorParameterType type) const;
    void setParameter(std::string_view name, AnimatorParameterType type, double value);
    double readParameter(std::string_view name, AnimatorParameterType type) const;
    void restart();
    void ensureBound();
    void applyPose();
    void runIkPass(int layer);
    void requireLayer(int layer) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const HumanoidRig> rig_;
    AnimatorParameterSet parameters_;
    std::vector<AnimatorLayerPlayback> layers_;
    std::vector<float> layerWeights_;
    AnimatorBinding binding_;
    AnimatorIk ik_;
    bool rigBound_ = false;
    AnimationEventHandlers handlers_;
    mutable AnimatorWarnings warnings_;
    std::vector<std::string> firedEvents_;
    float speed_ = 1.0f;
    UpdateMode updateMode_ = UpdateMode::Normal;
};

} // namespace engine

#pragma once

#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCameraBase.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Entity;

/// A camera position the brain can blend to. Its object's transform is its pose: with a follow target
/// the body moves it to the target plus an offset, damped per axis; with a look-at target the aim turns
/// it towards that target. Without targets it stays where it is put (a dolly cart or a parent may move
/// it). The state adds the noise shake and the lens on top of the pose.
class VirtualCamera : public VirtualCameraBase {
public:
    /// Axes the follow offset and the damping are measured in.
    enum class Binding { World, TargetLocal };

    /// Object the body follows, or null.
    Entity* follow() const { return follow_.get(); }
    void setFollow(Entity* target) { follow_ = target; }
    /// Object the aim looks at, or null.
    Entity* lookAt() const { return lookAt_.get(); }
    void setLookAt(Entity* target) { lookAt_ = target; }
    /// Sets both targets at once (null clears both).
    void setTargets(Entity* target) { setTargets(target, target); }
    void setTargets(Entity* follow, Entity* lookAt);

    /// Where the camera sits relative to the follow target.
    const Vector3& followOffset() const { return followOffset_; }
    void setFollowOffset(const Vector3& offset) { followOffset_ = offset; }
    Binding binding() const { return binding_; }
    void setBinding(Binding binding) { binding_ = binding; }
    /// Seconds the body takes to close 99% of the gap to its place, per axis; 0 follows rigidly.
    const Vector3& damping() const { return damping_; }
    void setDamping(const Vector3& seconds) { damping_ = seconds; }
    /// World offset added to the look-at target's position.
    const Vector3& aimOffset() const { return aimOffset_; }
    void setAimOffset(const Vector3& offset) { aimOffset_ = offset; }
    /// Seconds the aim takes to close 99% of its turn; 0 looks rigidly.
    float aimDamping() const { return aimDamping_; }
    void setAimDamping(float seconds) { aimDamping_ = seconds; }
    /// Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    /// The camera's shake.
    CameraNoise& noise() { return noise_; }
    const CameraNoise& noise() const { return noise_; }

    /// Moves and turns towards the targets, then adds the shake and the lens.
    void updateState(float deltaTime) override;
    /// Enabling snaps the next update to its targets instead of damping from an old pose.
    void OnEnable() override;

private:
    Ref<Entity> follow_;
    Ref<Entity> lookAt_;
    Vector3 followOffset_{};
    Binding binding_ = Binding::World;
    Vector3 damping_{};
    Vector3 aimOffset_{};
    float aimDamping_ = 0.0f;
    float fieldOfView_ = CameraState::kDefaultFieldOfView;
    CameraNoise noise_;
    bool snap_ = true;
};

} // namespace engine

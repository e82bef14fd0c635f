#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {
class Entity;
class RigidBody;
} // namespace engine

namespace game {

class UIController;

/// A coin or a diamond on the track, collected by the player's car driving through its trigger box. A
/// pickup given a rigid body drops until it touches something, then stays there as a trigger.
class coins : public engine::Component {
public:
    /// 0 coin, 1 diamond.
    std::int32_t _type = 0;
    /// The HUD the diamonds are counted on.
    engine::Ref<UIController> _uicontroller;
    /// The pickup's own body while it drops onto the track.
    engine::Ref<engine::RigidBody> _RB;
    /// Values `ChangePositinAndRotation` writes.
    engine::Vector3 Rot;
    engine::Vector3 Scale;

    /// Takes the model (child 0) to spin.
    void Start() override;
    /// Joins and leaves the shared spinner.
    void OnEnable() override;
    void OnDisable() override;
    /// Turns the model to where the clock has it while the camera at `eye` is near, until the pickup
    /// is taken (the shared spinner calls this each frame something is drawn).
    void spin(engine::Vector3 eye, double seconds);
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Logs the root's name and removes the pickup when it sits on the opponent's old track root.
    void RootParent();
    /// Lays the pickup flat with the authored rotation and scale.
    void ChangePositinAndRotation();

    /// True once the player's car took it.
    bool collected() const { return collected_; }

private:
    void collectCoin();
    void collectDiamond();

    engine::Ref<engine::Entity> model_;
    // Where the pickup rests on the track, and the angle its spin starts from.
    engine::Vector3 spinAt_;
    float phase_ = 0.0f;
    bool collected_ = false;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>

namespace game {

/// Flies the drop-in helicopter: each physics step it moves along its own left axis, down or up,
/// whichever flag comes first; it also tilts its visible body and holds the body it carries steady.
class HeliCopterMovement : public engine::Component {
public:
    /// Metres per second along the chosen direction.
    float speed = 0.1f;
    bool MoveForward = false;
    bool MoveDown = false;
    bool MoveUp = false;
    /// 1 once the car is dropped and the helicopter is leaving.
    std::int32_t currentTarget = 0;
    /// The body pushed by `ForceDirection` × `Force` whenever the movement comes on; may be null.
    engine::Ref<engine::RigidBody> AttachedBody;
    engine::Vector3 ForceDirection{};
    float Force = 0.0f;
    /// The visible body that `ChangeRotation` turns.
    engine::Ref<engine::Entity> HeliCopterMesh;

    /// Seconds every turn of `ChangeRotation` takes.
    static constexpr float kTurnSeconds = 0.3f;

    void OnEnable() override;
    void FixedUpdate() override;

    /// Turns the visible body's local rotation to `target` over `kTurnSeconds`; `duration` is ignored.
    void ChangeRotation(engine::Quaternion target, float duration);
    /// Freezes the yaw of the carried body.
    void LockYAxisRotation();
    /// Clears every constraint of the carried body.
    void UnLockYAxisRotation();

private:
    engine::Routine turn(engine::Quaternion target);

    engine::RoutineHandle turning_;
};

} // namespace game

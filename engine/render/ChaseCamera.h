#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Keeps its object behind and above a target, turning with the target's heading but not its pitch or
/// roll, and looks at a point over the target. It moves in LateUpdate with damped motion in scaled time.
class ChaseCamera : public Component {
public:
    /// The object followed.
    Ref<Entity> target;
    /// Where to sit, in the target's heading frame (x right, y up, z forward).
    Vector3 offset{0.0f, 2.6f, -7.5f};
    /// Where to look, above the target's origin.
    Vector3 lookOffset{0.0f, 1.0f, 0.0f};
    /// Seconds the position takes to settle.
    float positionDamping = 0.06f;

    /// Jumps to the resting place behind the target at once.
    void snap();

    /// Moves after everything else has moved this frame.
    void LateUpdate() override;

private:
    Vector3 desiredPosition() const;
    Vector3 velocity_;
};

} // namespace engine

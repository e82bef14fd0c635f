#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Entity;
} // namespace engine

namespace game {

/// Keeps its object at an offset from a target on the chosen world axes; the other axes and the
/// rotation stay as they are.
class FollowTarget : public engine::Component {
public:
    engine::Ref<engine::Entity> target;
    /// Which axes follow the target.
    bool x_axis = false;
    bool y_axis = false;
    bool z_axis = false;
    /// Offset from the target on each followed axis.
    float f_X_AxixOffset = 0.0f;
    float f_Y_AxixOffset = 0.0f;
    float f_Z_AxixOffset = 0.0f;

    void Update() override;

protected:
    /// Moves the object to `to` plus the offsets on the flagged axes.
    void follow(const engine::Vector3& to);
};

} // namespace game

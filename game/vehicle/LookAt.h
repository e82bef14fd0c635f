#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace engine {
class VehicleController;
}

namespace game {

/// Turns a part of the car (`lookParent`) towards a target that no longer moves with the car, while
/// the car's rear-left or front-right wheel touches the ground, within a pitch limit.
class LookAt : public engine::Component {
public:
    engine::Ref<engine::Entity> target;
    engine::Ref<engine::Entity> lookParent;
    float LerpSpeed = 10.0f;
    /// Degrees the part may pitch.
    float targetRotXLimit = 0.0f;
    bool CanApplyForce = true;

    /// Detaches the target, keeping where it is.
    void Start() override;
    void Update() override;

private:
    bool grounded() const;
    engine::Ref<engine::VehicleController> car_;
};

} // namespace game

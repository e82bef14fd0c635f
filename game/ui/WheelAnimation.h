#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

/// Spins the menu car's wheels once, the first time the car is shown on the main menu.
class WheelAnimation : public engine::Component {
public:
    engine::Ref<engine::Entity> FrontWheel;
    engine::Ref<engine::Entity> RearWheel;
    /// The vehicle screen; no spin while it is open.
    engine::Ref<engine::Entity> vehiclePanel;
    /// Degrees added to each wheel's local rotation.
    engine::Vector3 Rotation{720.0f, 0.0f, 0.0f};
    float Delay = 0.5f;
    float Duration = 1.5f;

    void OnEnable() override;

private:
    bool hasRun_ = false;
};

} // namespace game

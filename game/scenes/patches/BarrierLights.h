#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
}

namespace game {

class StopCar;

/// Shows a pulsing barrier's state the way a driver reads it: red beams across the road while it is
/// solid, green lamps while it lets cars through.
class BarrierLights : public engine::Component {
public:
    /// The barrier watched.
    engine::Ref<StopCar> barrier;
    /// Shown while solid, and while passable.
    engine::Ref<engine::Entity> closedLook;
    engine::Ref<engine::Entity> openLook;

    void Update() override;
};

} // namespace game

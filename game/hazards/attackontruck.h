#pragma once

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Entity;
}

namespace game {

/// Fire thrower: every 4 to 6 s it swings its nozzle to a random heading and, where the aim meets the
/// ground, sets a bonfire standing on the slope.
class attackontruck : public engine::Component {
public:
    /// The swinging nozzle; its forward axis is the aim.
    engine::Ref<engine::Entity> BigRigGameobject;
    /// The fire left where the aim meets ground tagged "Terrain".
    engine::Prefab BonFire;

    void Start() override;

    /// One swing and shot (the routine's step, also callable on its own).
    void fire();

private:
    engine::Routine swingForever();
};

} // namespace game

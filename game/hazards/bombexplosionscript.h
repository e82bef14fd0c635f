#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
}

namespace game {

/// A timed bomb: a set time after start the bomb disappears and its explosion shows.
class bombexplosionscript : public engine::Component {
public:
    /// The bomb, hidden when it goes off.
    engine::Ref<engine::Entity> Target;
    /// The explosion, shown when it goes off.
    engine::Ref<engine::Entity> ExpParticle;
    /// Seconds from start to the explosion.
    float TimeToInstantiateParticle = 5.0f;

    void Start() override;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

/// A timed bomb: a set time after start the bomb disappears and its explosion shows.
class bombexplosionscript : public engine::Component {
public:
    /// The bomb, hidden when it goes off.
    engine::Ref<engine::GameObject> Target;
    /// The explosion, shown when it goes off.
    engine::Ref<engine::GameObject> ExpParticle;
    /// Seconds from start to the explosion.
    float TimeToInstantiateParticle = 5.0f;

    void Start() override;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Entity;
}

namespace game {

/// A block hanging over the track that drops shortly after anything at all enters its trigger: a car,
/// the opponent or a loose body.
class fall : public engine::Component {
public:
    /// Seconds from the trigger to the drop.
    static constexpr float kDropAfter = 0.3f;

    /// The block; its rigid body turns dynamic to drop.
    engine::Ref<engine::Entity> box;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

/// Lets a car through a loop that lies in its own driving plane: the way in and the way out cross at
/// the bottom, so the way out stays off until a car passes the top, and the way in goes off then.
class LoopGate : public engine::Component {
public:
    /// The rising first quarter of the loop.
    engine::Ref<engine::Collider> entry;
    /// The falling last quarter of the loop; off until a car passes the top.
    engine::Ref<engine::Collider> exit;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game

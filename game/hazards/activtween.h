#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Tweener;
}

namespace game {

/// Starts a tween component when a car drives into the trigger.
class activtween : public engine::Component {
public:
    /// The tween switched on.
    engine::Ref<engine::Tweener> tp;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game

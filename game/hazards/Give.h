#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

/// A trigger that runs the operations bound to it when a collider tagged "Player" enters.
class Give : public engine::Component {
public:
    /// The operations bound in the scene.
    engine::UiEvent<> OnTrg;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game

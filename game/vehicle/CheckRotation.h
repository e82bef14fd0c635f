#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace game {

class AiController;

/// A rotation sensor on the opponent: reports to its driver which of the two rotation zones it is in.
class CheckRotation : public engine::Component {
public:
    /// The driver told.
    engine::Ref<AiController> _aiController;
    /// The upper sensor (reports to `StuntCheck1Hit`).
    bool b_upperCollider = false;
    /// The lower sensor (reports to `StuntCheck2Hit`).
    bool b_downCollider = false;
    /// The zones, found beside the sensor by the tags "checkuprot" and "checkdownrot".
    engine::Ref<engine::Entity> checkuprot_collider;
    engine::Ref<engine::Entity> checkdownrot_collider;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void report(bool up, bool down);
};

} // namespace game

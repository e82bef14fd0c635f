#pragma once

#include "engine/core/Component.h"

namespace game {

/// Bridge trigger: the player's car crossing it gets the bridge view for 2 s, then the road view again.
/// After firing it stays locked for 4 s, so the car's other colliders and a quick return are ignored.
class ChangingCameraAngle : public engine::Component {
public:
    /// Only a bridge trigger switches views; any other just takes and drops its lock.
    bool isBridge = false;
    /// The re-entry lock.
    bool ontriger = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game

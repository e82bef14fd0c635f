#pragma once

#include "engine/core/Component.h"

namespace game {

/// Start of a shaking section: the car entering it may roll and pitch on the rough road, only its
/// lane and heading stay held, and the player's car remembers the rotation it came in with.
class CarShakingHurdles : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game

#pragma once

#include "game/vehicle/FollowPlayerFlipCheck.h"

namespace game {

/// Keeps the opponent's rotation zones around it without turning with it; unlike the player's flip
/// zones it stays where it is when the car is gone.
class FollowAiCar : public FollowPlayerFlipCheck {
public:
    void Update() override;
};

} // namespace game

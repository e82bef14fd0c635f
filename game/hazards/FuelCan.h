#pragma once

#include "engine/core/Component.h"

namespace game {

/// A fuel can on the track. Placed above its patch, it settles onto that patch's road below it (a can
/// over a gap or on a hazard is taken away); the player's car driving through it fills the tank.
class FuelCan : public engine::Component {
public:
    /// Height of the can's centre above the road: it stands on the road, in the car's body's way.
    static constexpr float kLift = 0.55f;
    /// How far below its placed point the can looks for the road.
    static constexpr float kReach = 20.0f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool collected() const { return collected_; }

private:
    bool onOwnRoad(const engine::Entity& hit) const;

    bool collected_ = false;
};

} // namespace game

#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "game/hazards/FollowTarget.h"

namespace engine {
class RigidBody;
}

namespace game {

/// Keeps the four flip quarter zones around the car without turning with it: detaches from the car at
/// start and follows its position on the chosen axes.
class FollowPlayerFlipCheck : public FollowTarget {
public:
    /// Follows on every axis.
    FollowPlayerFlipCheck();

    void Start() override;
    void Update() override;
    /// Also before every physics step, led by the target's velocity over the step, so the zones sit
    /// around the car where the step will put it: a car at 40 m/s moves 0.8 m a step, more than half
    /// the zones' ring.
    void FixedUpdate() override;

private:
    engine::Ref<engine::RigidBody> body_;
};

} // namespace game

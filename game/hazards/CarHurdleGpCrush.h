#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/hazards/CarPresence.h"

namespace engine {
class Entity;
}

namespace game {

class AiController;

/// A hydraulic press over the road. It waits raised; the first car to drive into its trigger starts its
/// cycle (down, hold, up, hold, ...), and every later car arrival adds one more cycle on top. The
/// opponent gets a shove on through and is held still until the press lifts.
class CarHurdleGpCrush : public engine::Component {
public:
    /// Height the press rises above its resting place.
    static constexpr float kLift = 5.0f;
    /// Seconds from a car's arrival to the press coming down.
    static constexpr float kFirstDrop = 0.5f;

    /// The moving press.
    engine::Ref<engine::Entity> crusher;
    /// Seconds the press takes to go down or up.
    float f_animationSpeed = 0.5f;
    /// Seconds from one move of the press to the next.
    float delay = 2.0f;
    /// The opponent that entered last.
    engine::Ref<AiController> ai_car;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// World height of the press when it is down.
    float downY() const { return p0y_; }
    /// True once a car has set the press going.
    bool cycling() const { return cycles_ > 0; }

private:
    void pressDown();
    void lift();

    CarPresence cars_;
    float p0y_ = 0.0f;
    int cycles_ = 0;
};

} // namespace game

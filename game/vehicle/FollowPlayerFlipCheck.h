#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Keeps the four flip quarter zones around the car without turning with it: detaches from the car at
/// start and follows its position on the chosen axes.
class FollowPlayerFlipCheck : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    bool x_axis = true;
    bool y_axis = true;
    bool z_axis = true;
    float f_X_AxixOffset = 0.0f;
    float f_Y_AxixOffset = 0.0f;
    float f_Z_AxixOffset = 0.0f;

    void Start() override;
    void Update() override;
    /// Also before every physics step, led by the target's velocity over the step, so the zones sit
    /// around the car where the step will put it: a car at 40 m/s moves 0.8 m a step, more than half
    /// the zones' ring.
    void FixedUpdate() override;

protected:
    /// Moves to `to` plus the offsets on the followed axes.
    void follow(const engine::Vector3& to);

private:
    engine::Ref<engine::Rigidbody> body_;
};

} // namespace game

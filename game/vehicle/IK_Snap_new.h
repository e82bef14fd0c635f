#pragma once

#include "game/vehicle/DriverIk.h"

namespace game {

/// The driver IK of the player's cars: hands on the steering points (position only), feet on the pedals
/// (position and rotation), the stunt and hands-in-the-air poses, and the ragdoll a wreck throws out.
class IK_Snap_new : public DriverIk {
public:
    /// How long the hands stay up after `hands_Down` is asked for, seconds.
    static constexpr float kHandsDownDelay = 2.0f;
    /// How far above the seat the ragdoll starts, metres: clear of the car's roof.
    static constexpr float kThrowClearance = 1.5f;

    float _SetyPos = 0.0f;
    float DeadForce = 1500.0f;
    /// The ragdoll thrown out by the crash, once there is one.
    engine::Ref<engine::Entity> deadCharac;

    void Awake() override;
    void Start() override;
    void OnAnimatorIK(int layer) override;

    void FlyPose_Deactive();
    /// The end of the stunt clip: IK back on for the next stunt.
    void EndAnimationFlyPose();
    void hands_In_The_Air();
    /// Hands back on the wheel two seconds later.
    void hands_Down();
    /// Hides the driver and throws a ragdoll of it out of the car.
    void CrashedIk();
};

} // namespace game

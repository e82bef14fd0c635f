#pragma once

#include "engine/math/Vector3.h"
#include "game/vehicle/DriverIk.h"

namespace game {

/// The older driver IK: hands and feet on their targets with position and rotation, and a fly pose
/// that lifts the driver out of the seat towards `flypos` once per stunt.
class IK_Snap1 : public DriverIk {
public:
    /// How long the driver takes to move to a new pose spot, seconds.
    static constexpr float kMoveSeconds = 1.0f;

    engine::Ref<engine::Entity> flypos;
    bool flyactive = false;
    engine::Vector3 characTempPos;
    engine::Vector3 targetPossss;

    void Start() override;
    void Update() override;
    void OnAnimatorIK(int layer) override;

    /// Unless a stunt pose is under way: "fly" on and the driver heads for `flypos`.
    void FlyPose_Active();
    /// "fly" off and the driver heads back to the seat.
    void FlyPose_Deactive();
    /// The stunt is over; the next one may fly again.
    void EndAnimationFlyPose();

private:
    void moveFor(const engine::Vector3& target);
};

} // namespace game

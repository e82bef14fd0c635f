/*
 * Poses the driver with IK and slides the whole character between its seat and a fly spot. Start()
 * records the seat position, moveFor() sets a target and opens a one-second window, and Update()
 * eases towards the target while that window lasts. inStunt stays set from FlyPose_Active() until
 * EndAnimationFlyPose(), so FlyPose_Deactive() alone does not allow another flight.
 */
#include "game/vehicle/IK_Snap1.h"

#include "engine/core/Engine.h"
#include "engine/math/Math.h"
#include "engine/math/Vector3.h"

namespace game {

void IK_Snap1::Start() {
    anim = entity().getComponent<engine::Animator>();
    inStunt = false;
    characTempPos = transform().localPosition();
    targetPossss = characTempPos;
}

void IK_Snap1::Update() {
    if (!flyactive) {
        return;
    }
    // Eases towards the pose spot while the move lasts.
    const float dt = engine::Engine::current().time().deltaTime();
    const engine::Vector3 at = transform().localPosition();
    // Covers a share of the remaining distance: at 60 frames a second about 10% a frame. The clamp
    // stops a frame longer than 1/6 second from overshooting.
    transform().setLocalPosition(engine::Vector3::lerp(at, targetPossss, engine::math::clamp01(dt * 6.0f)));
}

void IK_Snap1::OnAnimatorIK(int) {
    if (!useIK) {
        return;
    }
    spine();
    reach(engine::IkGoal::LeftHand, leftHandIK, lefthandIKWeight, StratureLeftPoint, true);
    reach(engine::IkGoal::LeftFoot, LeftLeg, leftlegIKWeight, StratureLeftPoint_Leg, true);
    reach(engine::IkGoal::RightFoot, RightLeg, rightlegIKWeight, StratureRightPoint_Leg, true);
    reach(engine::IkGoal::RightHand, rightHandIK, righthandIKWeight, StratureRightPoint, true);
    look();
}

void IK_Snap1::moveFor(const engine::Vector3& target) {
    flyactive = true;
    targetPossss = target;
    invoke("EndFlyMove", kMoveSeconds, [this] { flyactive = false; });
}

void IK_Snap1::FlyPose_Active() {
    if (inStunt) {
        return;
    }
    if (anim) {
        anim->setBool("fly", true);
    }
    // Without a fly spot the target is the seat, so just the animation plays.
    moveFor(flypos ? flypos->transform().localPosition() : characTempPos);
    inStunt = true;
}

void IK_Snap1::FlyPose_Deactive() {
    if (anim) {
        anim->setBool("fly", false);
    }
    moveFor(characTempPos);
}

void IK_Snap1::EndAnimationFlyPose() {
    inStunt = false;
}

} // namespace game

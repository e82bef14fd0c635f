/*
 * Drives the driver's IK and animator flags, and replaces the driver with a ragdoll on a crash.
 * Awake() ties the stunt clip's end event to EndAnimationFlyPose(), which clears the stunt state
 * and gives the limbs back to IK. The raised-hands pose switches off the two hand goals while the
 * feet stay on their targets.
 */
#include "game/vehicle/IK_Snap_new.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/physics/RigidBody.h"
#include "engine/util/Log.h"

namespace game {

void IK_Snap_new::Awake() {
    anim = entity().getComponent<engine::Animator>();
    if (engine::Animator* a = anim.get()) {
        // The stunt clip ends with this event.
        a->bindEvent("EndAnimationFlyPose", *this, [this] { EndAnimationFlyPose(); });
    }
}

void IK_Snap_new::Start() {
    engine::Vector3 at = transform().localPosition();
    // Overrides the seat height alone; x and z stay as placed.
    at.y = _SetyPos;
    transform().setLocalPosition(at);
}

void IK_Snap_new::OnAnimatorIK(int) {
    if (!useIK) {
        return;
    }
    spine();
    // The last argument is false for the hands, which follow position alone, and true for the
    // feet, which also take the target's rotation.
    reach(engine::IkGoal::LeftHand, leftHandIK, lefthandIKWeight, StratureLeftPoint, false);
    reach(engine::IkGoal::RightHand, rightHandIK, righthandIKWeight, StratureRightPoint, false);
    reach(engine::IkGoal::LeftFoot, LeftLeg, leftlegIKWeight, StratureLeftPoint_Leg, true);
    reach(engine::IkGoal::RightFoot, RightLeg, rightlegIKWeight, StratureRightPoint_Leg, true);
    look();
}

void IK_Snap_new::FlyPose_Deactive() {
    if (anim) {
        anim->setBool("fly", false);
    }
}

void IK_Snap_new::EndAnimationFlyPose() {
    engine::Log::info("Chalja");
    inStunt = false;
    if (anim) {
        anim->setBool("stunts", false);
    }
    useIK = true;
}

void IK_Snap_new::hands_In_The_Air() {
    if (anim) {
        anim->setBool("handsAir", true);
    }
    // IK would otherwise hold the hands on the steering points against the raised-arms animation.
    leftHandIK = false;
    rightHandIK = false;
}

void IK_Snap_new::hands_Down() {
    // The flag and both hand goals change together after the delay, so the hands are not pulled to
    // the wheel while the pose still plays.
    invoke("hands_Down", kHandsDownDelay, [this] {
        if (anim) {
            anim->setBool("handsAir", false);
        }
        leftHandIK = true;
        rightHandIK = true;
    });
}

void IK_Snap_new::CrashedIk() {
    // Position, rotation and forward are read before the driver is hidden. Hiding comes before the
    // template lookup, so the driver disappears even when no ragdoll can be made.
    engine::Entity& character = entity();
    // Out through the roof: a ragdoll made inside the car's body would be crushed out of it.
    const engine::Vector3 at = character.transform().position() + engine::Vector3::up() * kThrowClearance;
    const engine::Quaternion facing = character.transform().rotation();
    const engine::Vector3 forward = character.transform().forward();
    character.setActive(false);
    setEnabled(false);
    const engine::Prefab* ragdoll = engine::PrefabRegistry::find(Ragdoll_target);
    if (!ragdoll) {
        engine::Log::error("No ragdoll template '" + Ragdoll_target + "' for the crashed driver");
        return;
    }
    // Thrown free of the car: bodies under a moving car would be carried by it.
    engine::Entity* copy = engine::instantiate(*ragdoll, at, facing);
    deadCharac = copy;
    if (!copy) {
        return;
    }
    // The driver leaves at the car's speed; a ragdoll that stopped dead would drop behind the wreck.
    const engine::RigidBody* car = character.getComponentInParent<engine::RigidBody>(true);
    for (engine::RigidBody* body : copy->getComponentsInChildren<engine::RigidBody>()) {
        if (car) {
            body->setVelocity(car->velocity());
        }
    }
    // The template's root may itself be the hips; otherwise they are searched for below it.
    // Without hips or a body there, the ragdoll gets no extra push.
    engine::Entity* hips = copy->name() == "Hips" ? copy : copy->findDescendant("Hips");
    if (engine::RigidBody* body = hips ? hips->getComponent<engine::RigidBody>() : nullptr) {
        const float step = engine::Engine::current().time().fixedDeltaTime();
        // The force is scaled by the physics step: with a step of 0.02 s, 1500 becomes 30.
        body->addForce(forward * DeadForce * step);
    }
}

} // namespace game

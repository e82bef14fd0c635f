#include "game/scenes/characters/SeatedDriver.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/HumanoidRig.h"
#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "game/scenes/characters/DriverFigure.h"
#include "game/scenes/characters/DriverRagdoll.h"
#include "game/vehicle/DriverCues.h"
#include "game/vehicle/IK_Snap1.h"
#include "game/vehicle/IK_Snap_new.h"
#include "game/vehicle/LookAt.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace game {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::Entity;
using engine::HumanBone;
using engine::Vector3;

namespace {

constexpr auto kRot = AnimationClip::TransformProperty::LocalEulerAngles;
constexpr auto kPos = AnimationClip::TransformProperty::LocalPosition;

// A pose: every joint's angle (and the hips' height), held for the clip's length.
struct JointAngle {
    const char* path;
    Vector3 angles;
};

std::shared_ptr<const AnimationClip> pose(std::string name, float length, bool loop, float hipsUp,
                                          std::initializer_list<JointAngle> joints,
                                          const char* endEvent = nullptr) {
    auto c = std::make_shared<AnimationClip>(std::move(name), length, loop);
    c->animate("Hips", kPos, {{0, {0, 0, 0}}, {length * 0.5f, {0, hipsUp, 0}}, {length, {0, hipsUp, 0}}});
    for (const JointAngle& j : joints) {
        c->animate(j.path, kRot, {{0, j.angles}, {length, j.angles}});
    }
    if (endEvent) {
        c->addEvent(length, endEvent);
    }
    return c;
}

constexpr const char* kSpine = "Hips/Spine";
constexpr const char* kHead = "Hips/Spine/Head";
constexpr const char* kLeftArm = "Hips/Spine/LeftUpperArm";
constexpr const char* kRightArm = "Hips/Spine/RightUpperArm";
constexpr const char* kLeftThigh = "Hips/LeftUpperLeg";
constexpr const char* kRightThigh = "Hips/RightUpperLeg";
constexpr const char* kLeftShin = "Hips/LeftUpperLeg/LeftLowerLeg";
constexpr const char* kRightShin = "Hips/RightUpperLeg/RightLowerLeg";

// Sitting: thighs forward, shins down, arms reaching for the wheel (the IK finishes the reach).
std::shared_ptr<const AnimationClip> drive() {
    return pose("drive", 1.0f, true, 0.0f,
                {{kSpine, {-8, 0, 0}},
                 {kHead, {5, 0, 0}},
                 {kLeftArm, {-60, 0, -8}},
                 {kRightArm, {-60, 0, 8}},
                 {kLeftThigh, {SeatedDriver::kThighPitch, 0, 0}},
                 {kRightThigh, {SeatedDriver::kThighPitch, 0, 0}},
                 {kLeftShin, {SeatedDriver::kShinPitch, 0, 0}},
                 {kRightShin, {SeatedDriver::kShinPitch, 0, 0}}});
}

// Out of the seat with the limbs spread, as if thrown up by the jump.
std::shared_ptr<const AnimationClip> fly() {
    return pose("fly", 1.0f, true, 0.25f,
                {{kSpine, {-20, 0, 0}},
                 {kHead, {-15, 0, 0}},
                 {kLeftArm, {0, 0, -120}},
                 {kRightArm, {0, 0, 120}},
                 {kLeftThigh, {-40, 0, -20}},
                 {kRightThigh, {-40, 0, 20}},
                 {kLeftShin, {30, 0, 0}},
                 {kRightShin, {30, 0, 0}}});
}

// A lean into the stunt; its end hands the limbs back to the IK.
std::shared_ptr<const AnimationClip> stunts() {
    return pose("stunts", 1.2f, false, 0.1f,
                {{kSpine, {-25, 0, 0}},
                 {kHead, {-10, 0, 0}},
                 {kLeftArm, {-90, 0, -30}},
                 {kRightArm, {-90, 0, 30}},
                 {kLeftThigh, {SeatedDriver::kThighPitch, 0, 0}},
                 {kRightThigh, {SeatedDriver::kThighPitch, 0, 0}},
                 {kLeftShin, {SeatedDriver::kShinPitch, 0, 0}},
                 {kRightShin, {SeatedDriver::kShinPitch, 0, 0}}},
                "EndAnimationFlyPose");
}

// Both fists up.
std::shared_ptr<const AnimationClip> handsAir() {
    return pose("handsAir", 1.0f, true, 0.0f,
                {{kSpine, {-5, 0, 0}},
                 {kHead, {-12, 0, 0}},
                 {kLeftArm, {0, 0, -165}},
                 {kRightArm, {0, 0, 165}},
                 {kLeftThigh, {SeatedDriver::kThighPitch, 0, 0}},
                 {kRightThigh, {SeatedDriver::kThighPitch, 0, 0}},
                 {kLeftShin, {SeatedDriver::kShinPitch, 0, 0}},
                 {kRightShin, {SeatedDriver::kShinPitch, 0, 0}}});
}

std::shared_ptr<engine::AnimatorController> makeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* p : {"fly", "stunts", "handsAir"}) {
        controller->addBool(p);
    }
    engine::AnimatorLayer& base = controller->baseLayer();
    base.setIkPass(true);
    for (const auto& clip : {drive(), fly(), stunts(), handsAir()}) {
        base.addState(clip->name(), clip);
    }
    base.setDefaultState("drive");
    constexpr float kBlend = 0.2f;
    for (const char* p : {"fly", "stunts", "handsAir"}) {
        base.addTransition("drive", p).when(p, AnimatorConditionMode::If).setDuration(kBlend);
        base.addTransition(p, "drive").when(p, AnimatorConditionMode::IfNot).setDuration(kBlend);
    }
    return controller;
}

std::shared_ptr<engine::HumanoidRig> makeRig() {
    auto rig = std::make_shared<engine::HumanoidRig>();
    const std::pair<HumanBone, const char*> bones[] = {
        {HumanBone::Hips, "Hips"},
        {HumanBone::Spine, "Spine"},
        {HumanBone::Head, "Head"},
        {HumanBone::LeftUpperArm, "LeftUpperArm"},
        {HumanBone::LeftLowerArm, "LeftLowerArm"},
        {HumanBone::LeftHand, "LeftHand"},
        {HumanBone::RightUpperArm, "RightUpperArm"},
        {HumanBone::RightLowerArm, "RightLowerArm"},
        {HumanBone::RightHand, "RightHand"},
        {HumanBone::LeftUpperLeg, "LeftUpperLeg"},
        {HumanBone::LeftLowerLeg, "LeftLowerLeg"},
        {HumanBone::LeftFoot, "LeftFoot"},
        {HumanBone::RightUpperLeg, "RightUpperLeg"},
        {HumanBone::RightLowerLeg, "RightLowerLeg"},
        {HumanBone::RightFoot, "RightFoot"},
    };
    for (const auto& [bone, name] : bones) {
        rig->setBone(bone, name);
    }
    return rig;
}

// Where the driver looks: far down the track, a few metres out from the head, the head no more than this
// far up or down, turning at this rate.
constexpr float kRoadAhead = 2000.0f;
constexpr float kGazeReach = 5.0f;
constexpr float kGazePitchLimit = 20.0f;
constexpr float kGazeLerp = 3.0f;

Entity& target(Entity& seat, const char* name, Vector3 at) {
    Entity& t = seat.createChild(name);
    t.transform().setLocalPosition(at);
    return t;
}

// The driver keeps an eye on the road: a pivot at head height turns, while the wheels touch, towards a
// point far ahead of where the car was built, and the head follows an aim point out along the pivot.
// Returns the aim point.
Entity& gaze(Entity& seat, float s) {
    Entity& pivot = target(seat, "Gaze", Vector3{0.0f, SeatedDriver::kSeatedHeight * 0.85f, 0.0f} * s);
    auto& look = pivot.addComponent<LookAt>();
    look.lookParent = &pivot;
    look.target = &target(seat, "RoadAhead", {0.0f, SeatedDriver::kSeatedHeight * 0.85f * s, kRoadAhead});
    look.LerpSpeed = kGazeLerp;
    look.targetRotXLimit = kGazePitchLimit;
    return target(pivot, "GazeAim", {0.0f, 0.0f, kGazeReach});
}

} // namespace

std::shared_ptr<const engine::AnimatorController> SeatedDriver::controller() {
    static const std::shared_ptr<const engine::AnimatorController> shared = makeController();
    return shared;
}

std::shared_ptr<const engine::HumanoidRig> SeatedDriver::rig() {
    static const std::shared_ptr<const engine::HumanoidRig> shared = makeRig();
    return shared;
}

Entity& SeatedDriver::build(Entity& seat, std::size_t look, float scale, Variant variant) {
    // Wheel rim in front of the chest and pedals ahead of the seat, in the seat's frame.
    const float s = scale;
    Entity& steerLeft = target(seat, "SteerLeft", Vector3{-0.17f, 0.5f, 0.45f} * s);
    Entity& steerRight = target(seat, "SteerRight", Vector3{0.17f, 0.5f, 0.45f} * s);
    Entity& pedalLeft = target(seat, "PedalLeft", Vector3{-0.1f, -0.3f, 0.8f} * s);
    Entity& pedalRight = target(seat, "PedalRight", Vector3{0.1f, -0.3f, 0.8f} * s);

    Entity& driver = DriverFigure::buildJointed(seat, "Driver", look);
    driver.transform().setLocalScale({s, s, s});
    auto& anim = driver.addComponent<engine::Animator>();
    anim.setRig(rig());
    anim.setController(controller());
    DriverIk* ik = nullptr;
    if (variant == Variant::Player) {
        auto& snap = driver.addComponent<IK_Snap_new>();
        // One template per look and size, so each car throws out a driver of its own size.
        snap.Ragdoll_target = std::string(kRagdollTemplate) + "_" + std::to_string(look) + "_" +
                              std::to_string(static_cast<int>(s * 100.0f));
        engine::PrefabRegistry::add(snap.Ragdoll_target, [look, s] { return DriverRagdoll::build(look, s); });
        ik = &snap;
    } else {
        auto& older = driver.addComponent<IK_Snap1>();
        // Up out of the seat in a stunt, head and shoulders over the roof.
        older.flypos = &target(seat, "FlyPos", Vector3{0.0f, 0.35f, 0.0f} * s);
        ik = &older;
    }
    driver.addComponent<DriverCues>();
    ik->lookat_transform = &gaze(seat, s);
    ik->StratureLeftPoint = &steerLeft;
    ik->StratureRightPoint = &steerRight;
    ik->StratureLeftPoint_Leg = &pedalLeft;
    ik->StratureRightPoint_Leg = &pedalRight;
    return driver;
}

} // namespace game

#include "game/scenes/characters/DriverRagdoll.h"

#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/characters/DriverFigure.h"
#include "game/scenes/characters/SeatedDriver.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace game {

using engine::BodyJoint;
using engine::Entity;
using engine::Vector3;

namespace {

// One limb: its share of the mass, its box (in the figure's unscaled metres, from the joint), and the
// joint to its parent limb.
struct Limb {
    const char* name;
    const char* parent; // null for the hips
    float massShare;
    Vector3 centre;
    Vector3 size;
    BodyJoint::Kind kind;
    Vector3 axis;
    float a; // cone: swing half angle; hinge: low limit
    float b; // cone: twist half range; hinge: high limit
};

constexpr float kDrag = 0.1f;
constexpr float kAngularDrag = 3.0f;
constexpr BodyJoint::Kind kCone = BodyJoint::Kind::ConeTwist;
constexpr BodyJoint::Kind kHinge = BodyJoint::Kind::Hinge;
constexpr Vector3 kDown{0, -1, 0};
constexpr Vector3 kUp{0, 1, 0};
constexpr Vector3 kAcross{1, 0, 0};

// Shares add up to 1. Knees bend one way from straight; elbows give a little the other way too.
constexpr Limb kBody[] = {
    {"Hips", nullptr, 0.17f, {0, 0, 0}, {0.38f, 0.2f, 0.24f}, kCone, kUp, 0, 0},
    {"Spine", "Hips", 0.28f, {0, 0.27f, 0}, {0.44f, 0.52f, 0.26f}, kCone, kUp, 30, 20},
    {"Head", "Spine", 0.07f, {0, 0.14f, 0}, {0.32f, 0.34f, 0.34f}, kCone, kUp, 40, 45},
    {"LeftUpperArm", "Spine", 0.035f, {0, -0.15f, 0}, {0.11f, 0.3f, 0.12f}, kCone, kDown, 80, 45},
    {"LeftLowerArm", "LeftUpperArm", 0.03f, {0, -0.16f, 0}, {0.1f, 0.32f, 0.11f}, kHinge, kAcross, -30, 135},
    {"RightUpperArm", "Spine", 0.035f, {0, -0.15f, 0}, {0.11f, 0.3f, 0.12f}, kCone, kDown, 80, 45},
    {"RightLowerArm",
     "RightUpperArm",
     0.03f,
     {0, -0.16f, 0},
     {0.1f, 0.32f, 0.11f},
     kHinge,
     kAcross,
     -30,
     135},
    {"LeftUpperLeg", "Hips", 0.11f, {0, -0.21f, 0}, {0.15f, 0.42f, 0.17f}, kCone, kDown, 60, 20},
    {"LeftLowerLeg",
     "LeftUpperLeg",
     0.075f,
     {0, -0.22f, 0.02f},
     {0.14f, 0.44f, 0.2f},
     kHinge,
     kAcross,
     -5,
     135},
    {"RightUpperLeg", "Hips", 0.11f, {0, -0.21f, 0}, {0.15f, 0.42f, 0.17f}, kCone, kDown, 60, 20},
    {"RightLowerLeg",
     "RightUpperLeg",
     0.075f,
     {0, -0.22f, 0.02f},
     {0.14f, 0.44f, 0.2f},
     kHinge,
     kAcross,
     -5,
     135},
};

} // namespace

std::unique_ptr<Entity> DriverRagdoll::build(std::size_t look, float scale) {
    // The limbs only meet the world: limbs pressing on each other under their joints would never rest.
    engine::Physics::ignoreLayerCollision(kLayer, kLayer);
    auto root = Entity::create(SeatedDriver::kRagdollTemplate);
    Entity& figure = DriverFigure::buildJointed(*root, "Figure", look);
    figure.transform().setLocalScale({scale, scale, scale});
    // Children first, so each limb leaves its parent before the parent leaves its own.
    for (auto it = std::rbegin(kLimbs); it != std::rend(kLimbs); ++it) {
        figure.findDescendant(*it)->setParent(root.get(), true);
    }
    for (const Limb& l : kBody) {
        Entity& part = *root->findChild(l.name);
        // Limbs and the pelvis are capsules: round parts settle on the road where box edges keep rocking.
        const std::string_view name = l.name;
        if (name == "Hips") {
            auto& capsule = part.addComponent<engine::CapsuleCollider>();
            capsule.setCenter(l.centre);
            capsule.setDirection(engine::CapsuleCollider::Direction::X);
            capsule.setRadius(0.5f * l.size.y);
            capsule.setHeight(l.size.x);
        } else if (name.find("Arm") != std::string_view::npos || name.find("Leg") != std::string_view::npos) {
            auto& capsule = part.addComponent<engine::CapsuleCollider>();
            capsule.setCenter(l.centre);
            capsule.setRadius(0.5f * std::max(l.size.x, l.size.z));
            capsule.setHeight(l.size.y + std::max(l.size.x, l.size.z));
        } else {
            auto& box = part.addComponent<engine::BoxCollider>();
            box.setCenter(l.centre);
            box.setSize(l.size);
        }
        part.setLayer(kLayer);
        auto& body = part.addComponent<engine::RigidBody>();
        body.setMass(kMass * l.massShare);
        // Limp limbs lose their swing quickly, so the body comes to rest instead of twitching.
        body.setDrag(kDrag);
        body.setAngularDrag(kAngularDrag);
        body.setCanSleep(true);
        if (!l.parent) {
            continue;
        }
        auto& joint = part.addComponent<BodyJoint>();
        joint.kind = l.kind;
        joint.connectedBody = root->findChild(l.parent)->getComponent<engine::RigidBody>();
        joint.axis = l.axis;
        joint.solverIterations = kJointIterations;
        if (l.kind == kHinge) {
            joint.lowDegrees = l.a;
            joint.highDegrees = l.b;
        } else {
            joint.swingDegrees1 = l.a;
            joint.swingDegrees2 = l.a;
            joint.twistDegrees = l.b;
        }
    }
    return root;
}

} // namespace game

/*
 * Builds the driver ragdoll from its prefab, checks how its bodies are joined, then throws it at a
 * flat road and steps the physics until it lies still. Both tests get their ragdoll from thrown(),
 * which places it, runs one step and gives each body the same velocity. The throwing test then
 * asks lowestCentre() and resting() after every step, so a limb that dips into the road in
 * mid-tumble counts as much as one that ends there.
 */
#include "game/scenes/characters/DriverRagdoll.h"

#include "engine/core/Entity.h"
#include "engine/core/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BodyJoint.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A ragdoll thrown onto a flat road (top at y = 0) and watched at the physics step.
class DriverRagdollTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Entity& road = scene().createObject("Road");
        // A box 1 thick centred at -0.5 has its top face at y = 0, the height the lowest limb is
        // compared with.
        road.transform().setPosition({0, -0.5f, 0});
        road.addComponent<engine::BoxCollider>().setSize({200, 1, 200});
    }
    engine::Entity& thrown(engine::Vector3 at, float yaw, engine::Vector3 velocity) {
        engine::Entity* r = engine::instantiate(game::DriverRagdoll::build(0, 0.8f));
        r->transform().setPositionAndRotation(at, engine::Quaternion::euler(0, yaw, 0));
        step();
        // setVelocity replaces whatever the bodies gained in the step above, so the limbs all
        // leave at one speed and the throw itself does not pull at the joints.
        for (engine::RigidBody* b : r->getComponentsInChildren<engine::RigidBody>()) {
            b->setVelocity(velocity);
        }
        return *r;
    }
    static float lowestCentre(const engine::Entity& r) {
        // Starts above any height the ragdoll can reach, so the first collider replaces it.
        float lowest = 1e9f;
        for (const engine::Collider* c : r.getComponentsInChildren<engine::Collider>()) {
            // A collider's centre is local to its entity and must go through the transform to
            // become a world height. This is the middle of the limb, not its underside, so a limb
            // lying on the road still reads above 0.
            lowest = std::min(lowest, c->transform().transformPoint(c->center()).y);
        }
        return lowest;
    }
    static bool resting(const engine::Entity& r) {
        for (const engine::RigidBody* b : r.getComponentsInChildren<engine::RigidBody>()) {
            // One body over either limit keeps the whole ragdoll awake; a limb spinning on the
            // spot counts as moving although its velocity is small.
            if (b->velocity().magnitude() > 0.2f || b->angularVelocity().magnitude() > 1.0f) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(DriverRagdollTest, EachLimbHasABodyAndEachBodyButTheHipsAJointToItsParent) {
    engine::Entity& r = thrown({0, 1, 0}, 0, {});
    EXPECT_EQ(r.getComponentsInChildren<engine::RigidBody>().size(), std::size(game::DriverRagdoll::kLimbs));
    const auto joints = r.getComponentsInChildren<engine::BodyJoint>();
    // The joints form a tree with the hips as its root, so there is one fewer than there are
    // bodies.
    EXPECT_EQ(joints.size(), std::size(game::DriverRagdoll::kLimbs) - 1);
    step();
    for (const engine::BodyJoint* j : joints) {
        SCOPED_TRACE(j->entity().name());
        EXPECT_TRUE(j->active());
        EXPECT_TRUE(j->withinLimits(0.5f)) << "made in its rest pose";
    }
    // A knee bends about one axis, which a hinge allows; a neck both swings and twists, which
    // takes a cone-twist joint.
    EXPECT_EQ(r.findChild("LeftLowerLeg")->getComponent<engine::BodyJoint>()->kind,
              engine::BodyJoint::Kind::Hinge);
    EXPECT_EQ(r.findChild("Head")->getComponent<engine::BodyJoint>()->kind,
              engine::BodyJoint::Kind::ConeTwist);
}

TEST_F(DriverRagdollTest, AThrownRagdollComesToRestOnTheRoadWithItsJointsInTheirLimits) {
    struct Case {
        const char* name;
        engine::Vector3 at;
        float yaw;
        engine::Vector3 velocity;
    };
    const Case cases[] = {
        // name, start (hips), facing, thrown at
        {"dropped", {0, 1.5f, 0}, 0, {}},
        {"tossed forward", {0, 1.5f, 0}, 0, {0, 2, 5}},
        {"tossed sideways", {0, 2.0f, 0}, 90, {4, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Entity& r = thrown(c.at, c.yaw, c.velocity);
        float lowest = 1e9f;
        double calm = 0.0;
        int frames = 0;
        // Gives up after 900 steps, 15 s at 60 steps a second, and leaves early once the ragdoll
        // has been still for a second.
        for (; frames < 60 * 15 && calm < 1.0; ++frames) {
            step();
            lowest = std::min(lowest, lowestCentre(r));
            // One moving step sets the count back to zero, so a brief pause at the top of a bounce
            // does not pass for rest.
            calm = resting(r) ? calm + 1.0 / 60.0 : 0.0;
        }
        EXPECT_GE(calm, 1.0) << "every body rests";
        EXPECT_GT(lowest, 0.0f) << "no limb sinks into the road";
        for (const engine::BodyJoint* j : r.getComponentsInChildren<engine::BodyJoint>()) {
            EXPECT_TRUE(j->withinLimits(5.0f)) << j->entity().name() << " at " << j->angleDegrees();
        }
        // The cases share one scene, so this ragdoll has to go before the next is thrown from
        // nearly the same spot.
        engine::destroy(&r);
        step();
    }
}

} // namespace

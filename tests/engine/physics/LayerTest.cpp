/*
 * Checks how layers decide which bodies collide and which colliders a ray can hit, and that fast
 * bodies do not pass through thin ones. The collision tests change the layer matrix or an object's
 * layer and read the result from where a box comes to rest: on a road near y 0.5, or on a floor
 * far below at -19.5. The ray tests combine layer masks, distance limits and trigger settings and
 * compare the hits with known face positions.
 */
#include "PhysicsScene.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>

using namespace engine;
using testing_support::PhysicsTest;

namespace {
// These are layer indices, as taken by `setLayer` and the collision matrix. A ray mask needs the
// matching bit instead, such as `1u << 9` for layer 9.
constexpr int kCars = 8;
constexpr int kOtherTrack = 15;
constexpr int kOwnTrack = 17;
} // namespace

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhatCollides) {
    Physics::ignoreLayerCollision(kCars, kOtherTrack);
    EXPECT_TRUE(Physics::getIgnoreLayerCollision(kOtherTrack, kCars)) << "the matrix is symmetric";
    staticBox("OwnRoad", {0, -0.5f, 0}, {4, 1, 4}).setLayer(kOwnTrack);
    staticBox("OtherRoad", {10, -0.5f, 0}, {4, 1, 4}).setLayer(kOtherTrack);
    // Catches the box that falls through its road, so the test can check a definite rest height of
    // -20 + 0.5 rather than a body still falling.
    staticBox("Floor", {0, -20.5f, 0}, {100, 1, 100});
    RigidBody& onOwn = dynamicBox("OnOwn", {0, 1, 0});
    RigidBody& onOther = dynamicBox("OnOther", {10, 1, 0});
    onOwn.entity().setLayer(kCars);
    onOther.entity().setLayer(kCars);
    // The 20.5 m fall to the lower floor takes about 2 s of these 3.
    physicsSteps(150);
    EXPECT_NEAR(onOwn.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(onOther.transform().position().y, -19.5f, 0.02f) << "fell through the other track";
}

TEST_F(PhysicsTest, ChangingLayersAtRunTimeRefilters) {
    staticBox("Road", {0, -0.5f, 0}, {4, 1, 4});
    // On layer 5, so that ignoring the pair 19 and 0 leaves the floor solid while the road lets
    // the wreck through.
    staticBox("Floor", {0, -20.5f, 0}, {100, 1, 100}).setLayer(5);
    RigidBody& wreck = dynamicBox("Wreck", {0, 0.5f, 0});
    physicsSteps(20);
    // The wreck is not on layer 19 yet, so this must not disturb its contact with the road.
    Physics::ignoreLayerCollision(19, 0);
    physicsSteps(20);
    EXPECT_NEAR(wreck.transform().position().y, 0.5f, 0.02f) << "still on layer 0";
    wreck.entity().setLayer(19);
    physicsSteps(150);
    EXPECT_NEAR(wreck.transform().position().y, -19.5f, 0.02f);
    // Passing false makes the pair collide again. The wreck stays on layer 19, so landing on the
    // road now depends on the matrix alone.
    Physics::ignoreLayerCollision(19, 0, false);
    wreck.transform().setPosition({0, 2, 0});
    physicsSteps(100);
    EXPECT_NEAR(wreck.transform().position().y, 0.5f, 0.02f) << "the matrix change applies at once";
}

TEST_F(PhysicsTest, RayCastsFilterByLayerDistanceAndTriggers) {
    // Along +z from the origin: a trigger at 2, a wall on layer 9 at 5, a wall on layer 0 at 8.
    staticBox("Zone", {0, 0, 2}, {2, 2, 0.2f}).getComponent<Collider>()->setIsTrigger(true);
    staticBox("Glass", {0, 0, 5}, {2, 2, 0.2f}).setLayer(9);
    staticBox("Wall", {0, 0, 8}, {2, 2, 0.2f});
    staticBox("Hidden", {0, 0, 1}, {2, 2, 0.2f}).setLayer(2);
    struct Case {
        const char* name;
        float maxDistance;
        std::uint32_t mask;
        TriggerHits triggers;
        // Null means that the ray should hit nothing; `distance` is then not checked.
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        // name            max    mask                              triggers               hit       distance
        {"Everything", 100, Physics::kDefaultRaycastLayers, TriggerHits::Collide, "Zone", 1.9f},
        {"NoTriggers", 100, Physics::kDefaultRaycastLayers, TriggerHits::Ignore, "Glass", 4.9f},
        {"NotLayerNine", 100, Physics::kDefaultRaycastLayers & ~(1u << 9), TriggerHits::Ignore, "Wall", 7.9f},
        {"TooShort", 7, Physics::kDefaultRaycastLayers & ~(1u << 9), TriggerHits::Ignore, nullptr, 0},
        {"IgnoreRaycastToo", 100, Physics::kAllLayers, TriggerHits::Collide, "Hidden", 0.9f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 3 on purpose: distances must still come out in metres, not in
        // multiples of the vector. Faces lie 0.1 in front of the centres, so the zone at 2 is hit
        // at 1.9.
        const bool found = Physics::raycast({0, 0, 0}, {0, 0, 3}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << c.name;
        if (found) {
            EXPECT_EQ(hit.collider->entity().name(), c.expected) << c.name;
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.name;
            EXPECT_NEAR(hit.point.z, c.distance, 1e-3f) << c.name;
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f) << c.name;
        }
    }
    // With default arguments the trigger counts and layer 2 does not, so "Hidden" is missing. The
    // hits are expected from nearest to farthest.
    const auto all = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->entity().name(), "Zone");
    EXPECT_EQ(all[1].collider->entity().name(), "Glass");
    EXPECT_EQ(all[2].collider->entity().name(), "Wall");
}

TEST_F(PhysicsTest, RayCastsJudgeEachChildOfABodyByItsOwnLayer) {
    RigidBody& car = dynamicBox("Car", {0, 0, 10});
    car.setIsKinematic(true);
    Entity& shield = car.entity().createChild("Shield");
    // Puts the sphere at z 7, in front of the car's own face at 9.5.
    shield.transform().setLocalPosition({0, 0, -3});
    shield.addComponent<SphereCollider>();
    shield.setLayer(9);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->entity().name(), "Shield");
    // The collider belongs to the child, but the body reported is the one above it in the
    // hierarchy.
    EXPECT_EQ(hit.rigidBody, &car);
    // The mask removes the child alone; the car's box stays hittable although both belong to one
    // body.
    ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, ~(1u << 9)));
    EXPECT_EQ(hit.collider->entity().name(), "Car");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(PhysicsTest, FastBodiesDoNotTunnelThroughThinPlates) {
    staticBox("Plate", {0, 0, 10}, {10, 10, 0.05f});
    RigidBody& bullet = dynamicBox("Bullet", {0, 0, 0}, {1, 1, 1});
    bullet.setUseGravity(false);
    // 1.2 m a step, more than the 1.05 m over which box and plate overlap, so testing for overlap
    // at the end of each step could miss the plate.
    bullet.setVelocity({0, 0, 60});
    RigidBody& car = dynamicBox("Car", {0, 30, 0}, {1.8f, 0.8f, 4.2f}, 1200);
    car.setUseGravity(false);
    car.setVelocity({0, -60, 0});
    Entity& ramp = staticBox("Ramp", {0, 20, 0}, {100, 0.1f, 100});
    ramp.transform().setRotation(Quaternion::euler(-20, 0, 0));
    physicsSteps(50);
    EXPECT_LT(bullet.transform().position().z, 10.0f);
    // Signed distance from the ramp's centre along its normal. Unlike a comparison of heights, it
    // stays valid if the car slides along the slope.
    const float aboveRamp =
        Vector3::dot(car.transform().position() - ramp.transform().position(), ramp.transform().up());
    EXPECT_GT(aboveRamp, 0.0f) << "still on the upper side of the ramp";
}

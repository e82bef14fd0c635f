/*
 * Checks how collider shapes behave once the simulation runs: where bodies of various shapes come
 * to rest, and what changes when a collider is disabled, turned into a trigger, given a material
 * or rescaled between steps. Each test builds a small scene, advances it with `physicsSteps` at
 * 0.02 s a step, then compares positions, velocities or log text with values worked out from the
 * geometry. The rest-height cases share one parameterized test, whose table supplies the function
 * that fits the shape.
 */
#include "PhysicsScene.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// A flat square of `half` metres half-width at height 0, as a triangle mesh.
void flatMesh(MeshCollider& mesh, float half) {
    // Both triangles share the diagonal from corner 0 to corner 2, and their index order makes the
    // edge cross product point up: for 0, 2, 1 its y is +4 * half * half. Reversing the order
    // would turn the surface to face down.
    mesh.setMesh({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}},
                 {0, 2, 1, 0, 3, 2});
}

// `shape` has to add the collider itself; the test adds the rigid body afterwards. `restHeight` is
// the y of the body's transform, not of the collider's centre, so the two differ for shapes that
// sit off the origin.
struct RestCase {
    const char* name;
    std::function<void(Entity&)> shape;
    float restHeight;
};

} // namespace

class ColliderRest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ColliderRest, ShapeSettlesOnTheGroundAtItsSize) {
    const RestCase& c = GetParam();
    Entity& ground = scene().createObject("Ground");
    flatMesh(ground.addComponent<MeshCollider>(), 50.0f);
    Entity& body = scene().createObject("Body");
    body.transform().setPosition({0, 3, 0});
    c.shape(body);
    body.addComponent<RigidBody>();
    // 3 s in total. The longest drop, 2.75 m for the small sphere, takes about 0.75 s, which
    // leaves the rest for settling.
    physicsSteps(150);
    EXPECT_NEAR(body.transform().position().y, c.restHeight, 0.03f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderRest,
    ::testing::Values(
        // name         shape                                                            rest height
        RestCase{"Box",
                 [](Entity& g) {
                     g.addComponent<BoxCollider>().setSize({1, 2, 1});
                 },
                 1.0f},
        RestCase{"Sphere", [](Entity& g) { g.addComponent<SphereCollider>().setRadius(0.25f); }, 0.25f},
        RestCase{"StandingCapsule", [](Entity& g) { g.addComponent<CapsuleCollider>(); }, 1.0f},
        RestCase{
            "LyingCapsule",
            [](Entity& g) { g.addComponent<CapsuleCollider>().setDirection(CapsuleCollider::Direction::Z); },
            0.5f},
        RestCase{"ScaledBox",
                 [](Entity& g) {
                     // The transform's scale multiplies the collider's own size: a unit box
                     // becomes 3 m tall and rests at 1.5.
                     g.transform().setLocalScale({1, 3, 1});
                     g.addComponent<BoxCollider>();
                 },
                 1.5f},
        RestCase{"OffsetCentre",
                 [](Entity& g) {
                     // The box spans y -1 to 0 below the origin, so its underside touches the
                     // ground with the transform at 1.
                     g.addComponent<BoxCollider>().setCenter({0, -0.5f, 0});
                 },
                 1.0f},
        RestCase{"ChildOfTheBody",
                 [](Entity& g) {
                     // The child has no rigid body, so its collider has to carry the parent's:
                     // centre 1 m below the origin plus a radius of 0.5 gives 1.5.
                     Entity& child = g.createChild("Wheel");
                     child.transform().setLocalPosition({0, -1, 0});
                     child.addComponent<SphereCollider>();
                 },
                 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisablingTheColliderUnderABoxLetsItFallAndEnablingCatchesIt) {
    Entity& shelf = staticBox("Shelf", {0, 4.5f, 0}, {4, 1, 4});
    staticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    RigidBody& box = dynamicBox("Box", {0, 5.5f, 0});
    physicsSteps(30);
    EXPECT_NEAR(box.transform().position().y, 5.5f, 0.02f);
    shelf.getComponent<Collider>()->setEnabled(false);
    // From 5.5 down to 0.5 is a 5 m fall, about 51 steps, so 100 steps include the landing.
    physicsSteps(100);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // Back on, the shelf overlaps nothing now; a second box lands on it again.
    shelf.getComponent<Collider>()->setEnabled(true);
    RigidBody& second = dynamicBox("Second", {0, 7, 0});
    physicsSteps(100);
    EXPECT_NEAR(second.transform().position().y, 5.5f, 0.02f);
}

TEST_F(PhysicsTest, AWallTurnedTriggerAtRunTimeLetsABodyThroughAndBack) {
    Entity& wall = staticBox("Wall", {0, 1, 5}, {10, 2, 0.5f});
    RigidBody& box = dynamicBox("Box", {0, 1, 0});
    box.setUseGravity(false);
    box.setVelocity({0, 0, 5});
    physicsSteps(50);
    // The wall's near face is at 4.75 and the box's half-width is 0.5, so it stops near 4.25.
    // Unhindered, it would have reached 5.
    EXPECT_LT(box.transform().position().z, 4.5f) << "the wall stops it";
    wall.getComponent<Collider>()->setIsTrigger(true);
    // The impact used up the first velocity, so it has to be set again before the second pass.
    box.setVelocity({0, 0, 5});
    physicsSteps(50);
    EXPECT_GT(box.transform().position().z, 6.0f) << "a trigger does not";
    wall.getComponent<Collider>()->setIsTrigger(false);
    box.setVelocity({0, 0, -5});
    physicsSteps(50);
    // The far face at 5.25 plus 0.5 stops the box near 5.75; passing through would have brought it
    // to about 4.25.
    EXPECT_GT(box.transform().position().z, 5.5f) << "solid again, it stops the way back";
}

TEST_F(PhysicsTest, FrictionComesFromBothMaterials) {
    auto ice = std::make_shared<PhysicMaterial>();
    ice->setStaticFriction(0.0f);
    ice->setDynamicFriction(0.0f);
    Entity& rough = staticBox("Rough", {0, 0, 0}, {10, 1, 40});
    rough.transform().setRotation(Quaternion::euler(-20, 0, 0));
    Entity& slick = staticBox("Slick", {20, 0, 0}, {10, 1, 40});
    slick.transform().setRotation(Quaternion::euler(-20, 0, 0));
    slick.getComponent<Collider>()->setMaterial(ice);
    RigidBody& stays = dynamicBox("Stays", {0, 1.2f, 0});
    stays.transform().setRotation(Quaternion::euler(-20, 0, 0));
    RigidBody& slides = dynamicBox("Slides", {20, 1.2f, 0});
    slides.transform().setRotation(Quaternion::euler(-20, 0, 0));
    slides.entity().getComponent<Collider>()->setMaterial(ice);
    physicsSteps(100);
    EXPECT_LT(stays.velocity().magnitude(), 0.05f);
    // Without friction the pull along a 20 degree slope is 9.81 * sin 20, about 3.4 m/s², so 2 s
    // give roughly 6.7 m/s.
    EXPECT_GT(slides.velocity().magnitude(), 4.0f);
}

TEST_F(PhysicsTest, AMeshUnderARigidBodyIsRefusedWithOneLine) {
    RigidBody& rb = dynamicBox("Crate", {0, 5, 0});
    flatMesh(rb.entity().addComponent<MeshCollider>(), 1.0f);
    physicsSteps(1);
    EXPECT_TRUE(logContains("meshes are static only"));
    EXPECT_LT(rb.velocity().y, 0.0f) << "the box part still simulates";
}

TEST_F(PhysicsTest, ScalingABodyAtRunTimeResizesItsShape) {
    staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    RigidBody& box = dynamicBox("Box", {0, 0.5f, 0});
    physicsSteps(20);
    box.transform().setLocalScale({1, 4, 1});
    physicsSteps(100);
    // At four times the height the half-height is 2. The scaled box starts out sunk into the
    // ground, so the solver also has to push it up to this level.
    EXPECT_NEAR(box.transform().position().y, 2.0f, 0.03f);
}

/*
 * Drops and pushes bodies through a stepped physics scene and judges colliders by where the bodies
 * end up or how fast they move. One parameterised test repeats the same drop with a different
 * shape for each row of a table. The other tests build a small scene, run some steps, change a
 * collider, material or scale, and run more steps to see the change take effect. Changes show in
 * the motion only after physicsSteps, and the limits leave room for small contact errors.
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
    // The two triangles share the diagonal from corner 0 to corner 2. Both are wound so that the
    // cross product of their edges, taken from the first corner, points up; reversing one would
    // make the halves face opposite ways.
    mesh.setMesh({{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}},
                 {0, 2, 1, 0, 3, 2});
}

struct RestCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    // Puts the collider, and any scale or child it needs, on an otherwise empty body.
    std::function<void(GameObject&)> shape;
    // Height of the body's origin at rest, which equals the shape's half height only when the
    // shape is centred on it.
    float restHeight;
};

} // namespace

class ColliderRest : public PhysicsTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ColliderRest, ShapeSettlesOnTheGroundAtItsSize) {
    const RestCase& c = GetParam();
    GameObject& ground = scene().createObject("Ground");
    flatMesh(ground.addComponent<MeshCollider>(), 50.0f);
    GameObject& body = scene().createObject("Body");
    body.transform().setPosition({0, 3, 0});
    c.shape(body);
    body.addComponent<Rigidbody>();
    physicsSteps(150);
    EXPECT_NEAR(body.transform().position().y, c.restHeight, 0.03f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderRest,
    ::testing::Values(
        // name         shape                                                            rest height
        RestCase{"Box",
                 [](GameObject& g) {
                     g.addComponent<BoxCollider>().setSize({1, 2, 1});
                 },
                 1.0f},
        RestCase{"Sphere", [](GameObject& g) { g.addComponent<SphereCollider>().setRadius(0.25f); }, 0.25f},
        RestCase{"StandingCapsule", [](GameObject& g) { g.addComponent<CapsuleCollider>(); }, 1.0f},
        RestCase{"LyingCapsule",
                 [](GameObject& g) {
                     // On its side the capsule rests on its radius, 0.5, where the standing one
                     // rests on half its height, 1.
                     g.addComponent<CapsuleCollider>().setDirection(CapsuleCollider::Direction::Z);
                 },
                 0.5f},
        RestCase{"ScaledBox",
                 [](GameObject& g) {
                     // The scale stretches the default unit box to a height of 3, so its centre
                     // rests at 1.5.
                     g.transform().setLocalScale({1, 3, 1});
                     g.addComponent<BoxCollider>();
                 },
                 1.5f},
        RestCase{"OffsetCentre",
                 [](GameObject& g) {
                     // The box reaches from 1 below the origin up to the origin, so the origin
                     // rests at 1.
                     g.addComponent<BoxCollider>().setCenter({0, -0.5f, 0});
                 },
                 1.0f},
        RestCase{"ChildOfTheBody",
                 [](GameObject& g) {
                     // The body has no collider of its own and must be held up by its child's: 1
                     // down to the sphere's centre plus a radius of 0.5 gives 1.5.
                     GameObject& child = g.createChild("Wheel");
                     child.transform().setLocalPosition({0, -1, 0});
                     child.addComponent<SphereCollider>();
                 },
                 1.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DisablingTheColliderUnderABoxLetsItFallAndEnablingCatchesIt) {
    GameObject& shelf = staticBox("Shelf", {0, 4.5f, 0}, {4, 1, 4});
    staticBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
    Rigidbody& box = dynamicBox("Box", {0, 5.5f, 0});
    physicsSteps(30);
    EXPECT_NEAR(box.transform().position().y, 5.5f, 0.02f);
    // The shelf's top is at 5 and the floor's at 0, so the unit box goes from resting at 5.5 to
    // resting at 0.5. It has to start falling although nothing touched the box itself.
    shelf.getComponent<Collider>()->setEnabled(false);
    physicsSteps(100);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // Back on, the shelf overlaps nothing now; a second box lands on it again.
    shelf.getComponent<Collider>()->setEnabled(true);
    Rigidbody& second = dynamicBox("Second", {0, 7, 0});
    physicsSteps(100);
    EXPECT_NEAR(second.transform().position().y, 5.5f, 0.02f);
}

TEST_F(PhysicsTest, AWallTurnedTriggerAtRunTimeLetsABodyThroughAndBack) {
    GameObject& wall = staticBox("Wall", {0, 1, 5}, {10, 2, 0.5f});
    Rigidbody& box = dynamicBox("Box", {0, 1, 0});
    box.setUseGravity(false);
    box.setVelocity({0, 0, 5});
    physicsSteps(50);
    // The wall's near face is at 4.75 and the box is 0.5 deep to each side, so it stops near 4.25.
    EXPECT_LT(box.transform().position().z, 4.5f) << "the wall stops it";
    wall.getComponent<Collider>()->setIsTrigger(true);
    // The wall took the box's speed, so it has to be pushed again.
    box.setVelocity({0, 0, 5});
    physicsSteps(50);
    EXPECT_GT(box.transform().position().z, 6.0f) << "a trigger does not";
    wall.getComponent<Collider>()->setIsTrigger(false);
    box.setVelocity({0, 0, -5});
    physicsSteps(50);
    // From behind, the face at 5.25 plus half a box holds the centre near 5.75.
    EXPECT_GT(box.transform().position().z, 5.5f) << "solid again, it stops the way back";
}

TEST_F(PhysicsTest, FrictionComesFromBothMaterials) {
    auto ice = std::make_shared<PhysicMaterial>();
    ice->setStaticFriction(0.0f);
    ice->setDynamicFriction(0.0f);
    GameObject& rough = staticBox("Rough", {0, 0, 0}, {10, 1, 40});
    // Ramps and boxes share one tilt so that the boxes lie flat. They touch at a centre height of
    // 1 / cos 20, about 1.06, so starting at 1.2 means only a short drop.
    rough.transform().setRotation(Quaternion::euler(-20, 0, 0));
    GameObject& slick = staticBox("Slick", {20, 0, 0}, {10, 1, 40});
    slick.transform().setRotation(Quaternion::euler(-20, 0, 0));
    slick.getComponent<Collider>()->setMaterial(ice);
    Rigidbody& stays = dynamicBox("Stays", {0, 1.2f, 0});
    stays.transform().setRotation(Quaternion::euler(-20, 0, 0));
    Rigidbody& slides = dynamicBox("Slides", {20, 1.2f, 0});
    slides.transform().setRotation(Quaternion::euler(-20, 0, 0));
    // Ramp and box are both ice, so the pair has no friction however the two values are combined.
    slides.gameObject().getComponent<Collider>()->setMaterial(ice);
    physicsSteps(100);
    // Holding still on 20 degrees takes a friction coefficient above tan 20, about 0.36, which the
    // default materials must supply.
    EXPECT_LT(stays.velocity().magnitude(), 0.05f);
    EXPECT_GT(slides.velocity().magnitude(), 4.0f);
}

TEST_F(PhysicsTest, AMeshUnderARigidBodyIsRefusedWithOneLine) {
    Rigidbody& rb = dynamicBox("Crate", {0, 5, 0});
    // The crate already has a box collider, and it must go on working when the mesh beside it is
    // refused.
    flatMesh(rb.gameObject().addComponent<MeshCollider>(), 1.0f);
    physicsSteps(1);
    EXPECT_TRUE(logContains("meshes are static only"));
    EXPECT_LT(rb.velocity().y, 0.0f) << "the box part still simulates";
}

TEST_F(PhysicsTest, ScalingABodyAtRunTimeResizesItsShape) {
    staticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Rigidbody& box = dynamicBox("Box", {0, 0.5f, 0});
    physicsSteps(20);
    // The box grows about its centre at 0.5, so its bottom is suddenly 1.5 under the ground. It
    // must be pushed out and settle at half its new height, 2.
    box.transform().setLocalScale({1, 4, 1});
    physicsSteps(100);
    EXPECT_NEAR(box.transform().position().y, 2.0f, 0.03f);
}

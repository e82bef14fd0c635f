/*
 * Checks which trigger and collision callbacks arrive, in what order and with what data.
 * `ContactLog` components append one line per callback to vectors owned by the test, so these
 * vectors must outlive the components that write to them. Since a stay repeats with each step of
 * contact, the logs are mostly passed through `folded` before being compared with the expected
 * enter, stay, exit sequence. Other tests change the scene in the middle of a contact, from the
 * test body or from inside a callback, and check that the sequence still closes properly.
 */
#include "PhysicsScene.h"

#include "engine/physics/SphereCollider.h"

#include <gmock/gmock.h>

using namespace engine;
using ::testing::ElementsAre;
using testing_support::ContactLog;
using testing_support::folded;
using testing_support::PhysicsTest;

namespace {

// Deactivates (or destroys) the object that touches it first.
class Removes : public Component {
public:
    explicit Removes(bool destroyIt) : destroyIt_(destroyIt) {}
    // The two branches differ in timing: `setActive(false)` takes the other object out during the
    // callback, while `destroy` leaves it in place until the end of the frame.
    void OnTriggerEnter(Collider& other) override {
        if (destroyIt_) {
            destroy(&other.entity());
        } else {
            other.entity().setActive(false);
        }
    }

private:
    bool destroyIt_;
};

// Keeps the lines containing `part`, in their order. Apply it before `folded`: when two colliders
// touch the same gate, their stays alternate in the log, and neighbours only become equal once the
// other collider's lines are gone.
std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& part) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.find(part) != std::string::npos) {
            out.push_back(l);
        }
    }
    return out;
}

} // namespace

TEST_F(PhysicsTest, TriggerEnterStayExitFollowTheGeometry) {
    // A 1-m gate at z 5 and a unit box sliding along z at 5 m/s: they overlap while the box's centre
    // is between z 4 and 6.
    Entity& gate = staticBox("Gate", {0, 0, 5}, {4, 4, 1});
    gate.getComponent<Collider>()->setIsTrigger(true);
    std::vector<std::string> gateLog;
    std::vector<std::string> boxLog;
    gate.addComponent<ContactLog>("Gate", gateLog);
    RigidBody& box = dynamicBox("Box", {0, 0, 0});
    box.setUseGravity(false);
    box.setVelocity({0, 0, 5});
    box.entity().addComponent<ContactLog>("Box", boxLog);
    for (int i = 0; i < 80; ++i) {
        const std::size_t before = gateLog.size();
        physicsSteps(1);
        const float z = box.transform().position().z;
        const bool overlaps = z > 4.0f && z < 6.0f;
        // The box moves 0.1 m a step, so each overlapping step must add one line, an enter or a
        // stay. The window from 6.0 to 6.1 is one step wide and admits the single exit line. Any
        // other step must add nothing.
        ASSERT_EQ(gateLog.size(), before + (overlaps ? 1 : 0) + (!overlaps && z >= 6.0f && z < 6.1f ? 1 : 0))
            << "step " << i << " at z " << z;
    }
    EXPECT_THAT(folded(gateLog),
                ElementsAre("Gate:TriggerEnter:Box", "Gate:TriggerStay:Box", "Gate:TriggerExit:Box"));
    EXPECT_THAT(folded(boxLog),
                ElementsAre("Box:TriggerEnter:Gate", "Box:TriggerStay:Gate", "Box:TriggerExit:Gate"));
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirObjectAndToTheBody) {
    Entity& gate = staticBox("Gate", {0, 0, 5}, {4, 4, 1});
    gate.getComponent<Collider>()->setIsTrigger(true);
    Entity& zone = staticBox("Zone", {0, 0, 12}, {4, 4, 1});
    zone.getComponent<Collider>()->setIsTrigger(true);
    std::vector<std::string> gateLog;
    std::vector<std::string> zoneLog;
    std::vector<std::string> bodyLog;
    std::vector<std::string> bumperLog;
    std::vector<std::string> sensorLog;
    gate.addComponent<ContactLog>("Gate", gateLog);
    zone.addComponent<ContactLog>("Zone", zoneLog);

    // A body with no collider of its own: a solid bumper below it and a trigger sensor above.
    Entity& car = scene().createObject("Car");
    car.addComponent<ContactLog>("Car", bodyLog);
    Entity& bumper = car.createChild("Bumper");
    bumper.transform().setLocalPosition({0, -0.5f, 0});
    bumper.addComponent<BoxCollider>();
    bumper.addComponent<ContactLog>("Bumper", bumperLog);
    Entity& sensor = car.createChild("Sensor");
    sensor.transform().setLocalPosition({0, 1, 0});
    sensor.addComponent<SphereCollider>().setIsTrigger(true);
    sensor.addComponent<ContactLog>("Sensor", sensorLog);
    // The body is added last, after the children have their colliders, and has to gather both of
    // them from below it in the hierarchy.
    RigidBody& rb = car.addComponent<RigidBody>();
    rb.setUseGravity(false);
    rb.setVelocity({0, 0, 10});
    // At 10 m/s for 2 s the car covers 20 m, passing completely through the gate at 5 and the zone
    // at 12.
    physicsSteps(100);

    // The sensor and the bumper overlap each other the whole time; being one body, they never report.
    EXPECT_THAT(
        folded(only(gateLog, ":Bumper")),
        ElementsAre("Gate:TriggerEnter:Bumper", "Gate:TriggerStay:Bumper", "Gate:TriggerExit:Bumper"));
    EXPECT_THAT(
        folded(only(gateLog, ":Sensor")),
        ElementsAre("Gate:TriggerEnter:Sensor", "Gate:TriggerStay:Sensor", "Gate:TriggerExit:Sensor"));
    // The bumper overlaps the gate while z is between 4 and 6 and the zone between 11 and 13, so
    // the first exit comes before the second enter.
    EXPECT_THAT(folded(bumperLog), ElementsAre("Bumper:TriggerEnter:Gate", "Bumper:TriggerStay:Gate",
                                               "Bumper:TriggerExit:Gate", "Bumper:TriggerEnter:Zone",
                                               "Bumper:TriggerStay:Zone", "Bumper:TriggerExit:Zone"));
    EXPECT_THAT(sensorLog, ::testing::Contains("Sensor:TriggerEnter:Zone")) << "trigger meets trigger";
    // The car has no collider, so these lines can only come from its children's contacts, passed
    // up to the object that holds the rigid body.
    EXPECT_THAT(bodyLog, ::testing::Contains("Car:TriggerEnter:Gate"));
    EXPECT_THAT(bodyLog, ::testing::Contains("Car:TriggerExit:Zone"));
    EXPECT_THAT(bodyLog, ::testing::Not(::testing::Contains(::testing::HasSubstr(":Sensor"))));
}

TEST_F(PhysicsTest, ToggledTriggerSwitchesFromCollisionToTriggerEvents) {
    Entity& platform = staticBox("Platform", {0, -0.5f, 0}, {4, 1, 4});
    std::vector<std::string> log;
    RigidBody& box = dynamicBox("Box", {0, 0.6f, 0});
    box.entity().addComponent<ContactLog>("Box", log);
    physicsSteps(20);
    // Changing the flag mid-contact has to end the collision with its own exit before the trigger
    // events start, although the two shapes never separated.
    platform.getComponent<Collider>()->setIsTrigger(true);
    // The box has to sink from about 0.5 to below -1.5 to clear the 1 m platform. That 2 m fall
    // takes about 32 steps, so the trigger exit falls within these 60.
    physicsSteps(60);
    EXPECT_THAT(folded(log), ElementsAre("Box:CollisionEnter:Platform", "Box:CollisionStay:Platform",
                                         "Box:CollisionExit:Platform", "Box:TriggerEnter:Platform",
                                         "Box:TriggerStay:Platform", "Box:TriggerExit:Platform"));
}

TEST_F(PhysicsTest, CollisionsCarryTheOtherObjectPointsAndSpeed) {
    Entity& ground = staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    ground.setTag("Terrain");
    std::vector<std::string> log;
    RigidBody& box = dynamicBox("Box", {0, 5, 0});
    auto& contacts = box.entity().addComponent<ContactLog>("Box", log);
    physicsSteps(70);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Box:CollisionEnter:Ground");
    // `ContactLog` stores the collision on enter alone, so the later stays have not overwritten
    // the landing values.
    const Collision& hit = contacts.lastCollision;
    EXPECT_EQ(hit.entity->tag(), "Terrain");
    // The ground has a collider but no rigid body, hence null here; code that reads this field has
    // to allow for that.
    EXPECT_EQ(hit.rigidBody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f) << "from the ground towards the box";
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f);
    // The sign is that of the other object's velocity minus the box's own. The underside falls 4.5
    // m, reaching about 9.4 m/s downwards, which appears here as a positive y.
    EXPECT_NEAR(hit.relativeVelocity.y, 9.0f, 0.6f) << "the landing speed, not what is left of it";
    EXPECT_GT(hit.impulse.y, 0.0f);
    box.setVelocity({0, 8, 0});
    physicsSteps(10);
    EXPECT_EQ(folded(log).back(), "Box:CollisionExit:Ground");
}

TEST_F(PhysicsTest, DeactivatingAnObjectMidContactSendsExitAndThenNothing) {
    Entity& ground = staticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    std::vector<std::string> log;
    ground.addComponent<ContactLog>("Ground", log);
    RigidBody& box = dynamicBox("Box", {0, 0.5f, 0});
    physicsSteps(10);
    box.entity().setActive(false);
    ASSERT_FALSE(log.empty());
    // No step has run since `setActive(false)`, so the exit must have been sent from within that
    // call rather than by the next simulation step.
    EXPECT_EQ(log.back(), "Ground:CollisionExit:Box") << "at once, from the deactivation";
    const std::size_t count = log.size();
    physicsSteps(10);
    EXPECT_EQ(log.size(), count);
    box.entity().setActive(true);
    physicsSteps(2);
    // `count` is the index of the first line written after reactivation. It has to be a fresh
    // enter, not a stay continuing the old contact.
    EXPECT_EQ(log[count], "Ground:CollisionEnter:Box");
}

TEST_F(PhysicsTest, CallbacksMayDeactivateOrDestroyWhatTheyTouch) {
    for (const bool destroyIt : {false, true}) {
        Entity& gate = staticBox("Gate", {0, 0, 3}, {4, 4, 1});
        gate.getComponent<Collider>()->setIsTrigger(true);
        // `Removes` is added ahead of `ContactLog`, yet the log must still show the enter before
        // the exit that the removal causes.
        gate.addComponent<Removes>(destroyIt);
        std::vector<std::string> log;
        gate.addComponent<ContactLog>("Gate", log);
        RigidBody& box = dynamicBox("Box", {0, 0, 0});
        box.setUseGravity(false);
        box.setVelocity({0, 0, 10});
        physicsSteps(40);
        if (destroyIt) {
            // Destroyed at the end of the frame: it leaves while its enter is being sent.
            EXPECT_THAT(log, ElementsAre("Gate:TriggerEnter:Box", "Gate:TriggerExit:Box"));
            // The gate is the one root left, which shows that the box was really destroyed and
            // that the previous pass left nothing behind.
            EXPECT_EQ(scene().roots().size(), 1u);
        } else {
            EXPECT_THAT(log, ElementsAre("Gate:TriggerEnter:Box", "Gate:TriggerExit:Box"));
        }
        destroy(&gate);
        // In the destroying pass the box is already gone and `box` no longer refers to a live
        // object, so it must not be touched here.
        if (!destroyIt) {
            destroy(&box.entity());
        }
        // Completes the destruction before the pass ends. The gate's `ContactLog` refers to the
        // local `log`, and the next pass builds objects with the same names in the same place.
        step(1);
    }
}

TEST_F(PhysicsTest, KinematicBodiesFireTriggersButStaticPairsDoNot) {
    Entity& marker = staticBox("Marker", {0, 0, 0}, {2, 2, 2});
    marker.getComponent<Collider>()->setIsTrigger(true);
    std::vector<std::string> log;
    marker.addComponent<ContactLog>("Marker", log);
    // Overlaps the marker from the start, but neither object has a rigid body, so the rock must
    // never appear in the log.
    staticBox("Rock", {0, 0, 0.5f}, {1, 1, 1});
    Entity& heli = staticBox("Heli", {0, 0, -10}, {1, 1, 1});
    heli.addComponent<RigidBody>().setIsKinematic(true);
    for (int i = 0; i < 20; ++i) {
        // Moved by its transform, 1 m a step. It overlaps the marker at z -1, 0 and 1, giving an
        // enter and two stays, and the exit comes at 2.
        heli.transform().setPosition({0, 0, -10.0f + static_cast<float>(i)});
        physicsSteps(1);
    }
    EXPECT_THAT(folded(log), ElementsAre("Marker:TriggerEnter:Heli", "Marker:TriggerStay:Heli",
                                         "Marker:TriggerExit:Heli"));
}

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RotationTweener.h"
#include "game/hazards/CrashCarMachine.h"
#include "game/hazards/Enterance.h"
#include "game/hazards/HurdleDetect.h"
#include "game/hazards/RoadBlockerScript.h"
#include "game/hazards/TriggerSystemLoc.h"
#include "game/hazards/activtween.h"
#include "game/hazards/bombexplosionscript.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Entity;
using engine::Vector3;

class SceneTriggersTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        ground();
    }

    Entity& zone(const char* name, float z) {
        Entity& go = scene().createObject(name);
        go.transform().setPosition({0.0f, 2.0f, z});
        auto& box = go.addComponent<engine::BoxCollider>();
        box.setSize({8.0f, 4.0f, 10.0f});
        box.setIsTrigger(true);
        return go;
    }

    // Local position x, y, z (0..2) or local Euler angle x, y, z (3..5).
    static float axisValue(const Entity& o, int axis) {
        const Vector3 v = axis < 3 ? o.transform().localPosition() : o.transform().localEulerAngles();
        const int i = axis % 3;
        return i == 0 ? v.x : i == 1 ? v.y : v.z;
    }

    // The direction the object's local x points, in its parent's frame.
    static Vector3 side(const Entity& o) { return o.transform().localRotation() * Vector3::right(); }
};

// Every move and turn of the table lasts 0.35 s, acts on its own axis and leaves the others; the Z turn
// turns about z and the given-transform moves move along their own axis.
TEST_F(SceneTriggersTest, HurdleOperationsMoveAndTurnTheirOwnAxis) {
    using Op = void (*)(game::HurdleDetect&, engine::Transform&);
    struct Case {
        const char* name;
        Op op;
        int axis;       // 0..2 position x, y, z; 3..5 Euler x, y, z
        float expected; // what that axis reaches
    };
    const Case cases[] = {
        {"HurdleMoveX", [](game::HurdleDetect& h, engine::Transform&) { h.HurdleMoveX(); }, 0, 1.0f},
        {"HurdleMoveY", [](game::HurdleDetect& h, engine::Transform&) { h.HurdleMoveY(); }, 1, 2.0f},
        {"HurdleMoveZ", [](game::HurdleDetect& h, engine::Transform&) { h.HurdleMoveZ(); }, 2, 3.0f},
        {"HurdleRotateX", [](game::HurdleDetect& h, engine::Transform&) { h.HurdleRotateX(); }, 3, 1.0f},
        {"HurdleRotateY", [](game::HurdleDetect& h, engine::Transform&) { h.HurdleRotateY(); }, 4, 2.0f},
        {"HurdleRotateZ", [](game::HurdleDetect& h, engine::Transform&) { h.HurdleRotateZ(); }, 5, 3.0f},
        {"MoveHurldleX", [](game::HurdleDetect& h, engine::Transform& t) { h.MoveHurldleX(t); }, 0, 4.0f},
        {"MoveHurldleY", [](game::HurdleDetect& h, engine::Transform& t) { h.MoveHurldleY(t); }, 1, 5.0f},
        {"MoveHurldleZ", [](game::HurdleDetect& h, engine::Transform& t) { h.MoveHurldleZ(t); }, 2, 6.0f},
    };
    for (const Case& c : cases) {
        Entity& target = scene().createObject("Target");
        auto& h = scene().createObject("Detect").addComponent<game::HurdleDetect>();
        h.nextHurdle = &target;
        // Degrees for the turns: tens, so a small wrong turn cannot pass for a right one.
        h.xVal = c.axis >= 3 ? 10.0f : 1.0f;
        h.yVal = c.axis >= 3 ? 20.0f : 2.0f;
        h.zVal = c.axis >= 3 ? 30.0f : 3.0f;
        h.xVAL2 = 4.0f;
        h.YVAL2 = 5.0f;
        h.ZVAL2 = 6.0f;
        c.op(h, target.transform());
        const float wanted = c.axis >= 3 ? c.expected * 10.0f : c.expected;
        simulate(0.2);
        EXPECT_LT(axisValue(target, c.axis), wanted * 0.999f) << c.name << " still moving at 0.2 s";
        simulate(0.2);
        for (int a = 0; a < 6; ++a) {
            EXPECT_NEAR(axisValue(target, a), a == c.axis ? wanted : 0.0f, 0.01f) << c.name << " axis " << a;
        }
        engine::destroy(&target);
        engine::destroy(&h.entity());
        step();
    }
}

// A car is many colliders, each entering on its own: the lists still run once when it arrives and once
// when it has wholly left.
TEST_F(SceneTriggersTest, HurdleListsRunOncePerCar) {
    auto& h = zone("Detect", 0.0f).addComponent<game::HurdleDetect>();
    int entered = 0;
    int left = 0;
    h._eventOnTriggerEnter.addListener([&] { ++entered; });
    h._eventOnTriggerExit.addListener([&] { ++left; });
    Entity& car = this->car(0, 0.0f);
    step(5);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 0);
    engine::destroy(&car);
    step(3);
    EXPECT_EQ(left, 0) << "a car that is gone sends no exits";
    this->car(0, 0.0f);
    step(5);
    EXPECT_EQ(entered, 2) << "a later car counts afresh";
}

// Only objects with the interact tag run the slots.
TEST_F(SceneTriggersTest, TheGenericTriggerListensToItsTagOnly) {
    auto& t = zone("Trigger", 0.0f).addComponent<game::TriggerSystemLoc>();
    t._InteractTag = "Enemy";
    int entered = 0;
    t._triggerEnetrEvt.addListener([&] { ++entered; });
    car(0, 0.0f);
    step(5);
    EXPECT_EQ(entered, 0);
    car(0, 0.0f, true);
    step(5);
    EXPECT_GE(entered, 1);
}

// OpenGate swings the wings out in real time, even with the world stopped; a second call does nothing.
TEST_F(SceneTriggersTest, AGateOpensOnceOnly) {
    Entity& gate = scene().createObject("Gate");
    Entity& left = gate.createChild("Left");
    Entity& right = gate.createChild("Right");
    auto& t = scene().createObject("Trigger").addComponent<game::TriggerSystemLoc>();
    eng().time().setTimeScale(0.0f);
    t.OpenGate(gate.transform());
    simulate(0.6);
    EXPECT_NEAR(side(left).z, -1.0f, 1e-3f) << "child 0 at +90 degrees about y";
    EXPECT_NEAR(side(right).z, 1.0f, 1e-3f) << "child 1 at -90 degrees about y";
    EXPECT_TRUE(t.GateOpened);
    left.transform().setLocalRotation(engine::Quaternion::identity());
    t.OpenGate(gate.transform());
    simulate(0.6);
    EXPECT_NEAR(side(left).x, 1.0f, 1e-3f);
    eng().time().setTimeScale(1.0f);
}

// Blocks stand closed once awake and open to local z 0 in `BlocksSpeed`.
TEST_F(SceneTriggersTest, RoadBlocksStandClosedUntilOpened) {
    Entity& strip = scene().createObject("Strip");
    strip.setActive(false);
    Entity& block = strip.createChild("Block");
    auto& blocker = strip.addComponent<game::RoadBlockerScript>();
    blocker._blocks = {&block, nullptr};
    strip.setActive(true);
    EXPECT_FLOAT_EQ(block.transform().localPosition().z, game::RoadBlockerScript::kClosedZ);
    blocker.OpenBlocks();
    simulate(0.2);
    EXPECT_FLOAT_EQ(block.transform().localPosition().z, 0.0f);
}

// The swing gates open as the car comes and close only once the whole car has left the trigger; the
// flag tween starts with the car.
TEST_F(SceneTriggersTest, SwingGatesOpenForACarAndCloseBehindIt) {
    Entity& gateZone = zone("GateZone", 0.0f);
    auto& entrance = gateZone.addComponent<game::Enterance>();
    auto& wing = scene().createObject("Wing").addComponent<engine::RotationTweener>();
    wing.to = {0.0f, 90.0f, 0.0f};
    wing.duration = 0.3f;
    wing.setEnabled(false);
    entrance.enterancegate = {&wing};
    auto& flag = scene().createObject("Flag").addComponent<engine::RotationTweener>();
    flag.setEnabled(false);
    gateZone.addComponent<game::activtween>().tp = &flag;
    Entity& car = this->car(0, 0.0f);
    simulate(0.5);
    EXPECT_FLOAT_EQ(wing.progress(), 1.0f);
    EXPECT_TRUE(flag.enabled());
    car.transform().setPosition({0.0f, car.transform().position().y, 40.0f});
    simulate(0.5);
    EXPECT_FLOAT_EQ(wing.progress(), 0.0f);
}

// The bomb goes off at its time, not before.
TEST_F(SceneTriggersTest, ATimedBombSwapsForItsExplosion) {
    Entity& site = scene().createObject("Site");
    site.setActive(false);
    Entity& bomb = site.createChild("Bomb");
    Entity& blast = site.createChild("Blast");
    blast.setActive(false);
    auto& fuse = site.addComponent<game::bombexplosionscript>();
    fuse.Target = &bomb;
    fuse.ExpParticle = &blast;
    fuse.TimeToInstantiateParticle = 1.0f;
    site.setActive(true);
    simulate(0.9);
    EXPECT_TRUE(bomb.activeSelf());
    EXPECT_FALSE(blast.activeSelf());
    simulate(0.2);
    EXPECT_FALSE(bomb.activeSelf());
    EXPECT_TRUE(blast.activeSelf());
}

// The crash machine's animation waits until switched on; its jaws return to x -2 and 2 in 1 s.
TEST_F(SceneTriggersTest, TheCrashMachineStartsAndReturnsItsJaws) {
    Entity& machine = scene().createObject("Machine");
    machine.setActive(false);
    auto& anim = machine.addComponent<engine::Animator>();
    anim.setEnabled(false);
    auto& crash = machine.addComponent<game::CrashCarMachine>();
    Entity& left = machine.createChild("Left");
    Entity& right = machine.createChild("Right");
    left.transform().setLocalPosition({-6.0f, 0.0f, 0.0f});
    right.transform().setLocalPosition({6.0f, 0.0f, 0.0f});
    crash._obj1 = &left;
    crash._obj2 = &right;
    machine.setActive(true);
    step(2);
    EXPECT_FALSE(anim.enabled());
    crash.startMachine();
    crash.Return();
    EXPECT_TRUE(anim.enabled());
    simulate(1.1);
    EXPECT_FLOAT_EQ(left.transform().localPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(right.transform().localPosition().x, 2.0f);
}

} // namespace

#include "engine/core/Entity.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/hazards/Box.h"
#include "game/hazards/CarHurdleGpCrush.h"
#include "game/hazards/StopCar.h"
#include "game/hazards/fall.h"
#include "game/vehicle/AiController.h"
#include "support/CarComponentFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Entity;
using engine::Vector3;

class MachinesTest : public testing_support::CarComponentFixture {
protected:
    void SetUp() override {
        CarComponentFixture::SetUp();
        ground();
    }

    Entity& trigger(const char* name, Vector3 at, Vector3 size) {
        Entity& go = scene().createObject(name);
        go.transform().setPosition(at);
        auto& box = go.addComponent<engine::BoxCollider>();
        box.setSize(size);
        box.setIsTrigger(true);
        return go;
    }

    // A press whose trigger covers the road at z 0 and whose head rests on the road at z 40.
    game::CarHurdleGpCrush& press() {
        Entity& head = scene().createObject("Head");
        head.transform().setPosition({0.0f, 1.0f, 40.0f});
        auto& crush = trigger("PressTrigger", {0.0f, 2.0f, 0.0f}, {40.0f, 4.0f, 6.0f})
                          .addComponent<game::CarHurdleGpCrush>();
        crush.crusher = &head;
        crush.f_animationSpeed = 0.5f;
        crush.delay = 2.0f;
        return crush;
    }

    static bool down(const game::CarHurdleGpCrush& p) {
        return p.crusher->transform().position().y < p.downY() + 0.5f;
    }
};

// Raised at start; a car arriving drops it 0.5 s later, it holds for `delay`, lifts, and goes on
// cycling with nobody there.
TEST_F(MachinesTest, APressRestsRaisedThenCyclesOnceACarArrives) {
    game::CarHurdleGpCrush& p = press();
    step(2);
    EXPECT_FLOAT_EQ(p.crusher->transform().position().y, p.downY() + game::CarHurdleGpCrush::kLift);
    EXPECT_FALSE(p.cycling());
    Entity& car = this->car(0, 0.0f);
    simulate(0.3);
    EXPECT_TRUE(p.cycling());
    EXPECT_FALSE(down(p)) << "the drop waits half a second";
    engine::destroy(&car);
    // Sampled mid-phase: (seconds from the arrival, down).
    const std::pair<double, bool> samples[] = {{1.5, true}, {3.5, false}, {5.5, true}, {7.5, false}};
    double at = 0.3;
    for (const auto& [t, isDown] : samples) {
        simulate(t - at);
        at = t;
        EXPECT_EQ(down(p), isDown) << "at " << t << " s";
    }
}

// The player's car and then the opponent enter: each arrival keeps its own cycle, so the second drop
// lands inside the first cycle's raised phase; the opponent is shoved on and, at its own lift, allowed
// to drive again with only y and z rotation frozen.
TEST_F(MachinesTest, ASecondCarAddsAnOverlappingCycle) {
    for (const bool opponentComes : {false, true}) {
        game::CarHurdleGpCrush& p = press();
        Entity* player = &car(0, 0.0f);
        simulate(0.3);
        engine::destroy(player);
        simulate(2.5);
        EXPECT_FALSE(down(p)) << "lifted at 2.5 s";
        Entity* opponent = opponentComes ? &car(0, 0.0f, true) : nullptr;
        simulate(1.0);
        EXPECT_EQ(down(p), opponentComes) << "the opponent's drop 0.5 s after it came";
        if (opponent) {
            auto* ai = opponent->getComponent<game::AiController>();
            EXPECT_EQ(p.ai_car.get(), ai);
            ai->_canMove = false;
            simulate(2.0);
            EXPECT_TRUE(ai->_canMove);
            EXPECT_EQ(opponent->getComponent<engine::RigidBody>()->constraints(),
                      engine::RigidBodyConstraints::FreezeRotationY |
                          engine::RigidBodyConstraints::FreezeRotationZ);
            engine::destroy(opponent);
        }
        engine::destroy(&p.entity());
        engine::destroy(p.crusher.get());
        step();
    }
}

// Solid for the first 9 s, then passable for 3 s out of every 13 s.
TEST_F(MachinesTest, APulsingBarrierOpensForThreeSecondsInThirteen) {
    Entity& gate = scene().createObject("Barrier");
    gate.addComponent<engine::BoxCollider>().setSize({8.0f, 3.0f, 0.5f});
    const auto& barrier = gate.addComponent<game::StopCar>();
    // (seconds since start, passable)
    const std::pair<double, bool> samples[] = {{0.5, false},  {8.9, false},  {9.1, true},  {11.9, true},
                                               {12.1, false}, {21.9, false}, {22.1, true}, {24.9, true},
                                               {25.1, false}, {35.1, true},  {38.1, false}};
    double at = 0.0;
    for (const auto& [t, passable] : samples) {
        simulate(t - at);
        at = t;
        EXPECT_EQ(barrier.passable(), passable) << "at " << t << " s";
    }
}

// The block does not test what entered: an untagged loose body drops it too, 0.3 s later.
TEST_F(MachinesTest, AFallingBlockDropsForAnyBodyThatEnters) {
    Entity& block = scene().createObject("Block");
    block.transform().setPosition({0.0f, 20.0f, 0.0f});
    block.addComponent<engine::BoxCollider>().setSize({3.0f, 2.0f, 3.0f});
    auto& rb = block.addComponent<engine::RigidBody>();
    rb.setIsKinematic(true);
    trigger("DropTrigger", {0.0f, 3.0f, 10.0f}, {8.0f, 6.0f, 2.0f}).addComponent<game::fall>().box = &block;
    Entity& stone = scene().createObject("Stone");
    stone.transform().setPosition({0.0f, 3.0f, 10.0f});
    stone.addComponent<engine::SphereCollider>().setRadius(0.3f);
    stone.addComponent<engine::RigidBody>().setUseGravity(false);
    simulate(0.25);
    EXPECT_TRUE(rb.isKinematic());
    simulate(0.1);
    EXPECT_FALSE(rb.isKinematic());
    const float before = block.transform().position().y;
    simulate(0.3);
    EXPECT_LT(block.transform().position().y, before);
}

class BoxTest : public MachinesTest {
protected:
    // A crate of four pieces with its shell and label, its trigger reaching ahead of it.
    game::Box& crate(float z) {
        Entity& go = trigger("Crate", {0.0f, 1.2f, z}, {2.4f, 2.4f, 6.0f});
        go.setActive(false);
        auto& box = go.addComponent<game::Box>();
        go.createChild("Intact");
        Entity& shell = go.createChild("Shell");
        shell.setActive(false);
        box.rbMaincube = &shell;
        box.part = &go.createChild("Label");
        for (int i = 0; i < 4; ++i) {
            Entity& piece = go.createChild("Piece");
            piece.transform().setLocalPosition({i < 2 ? -0.6f : 0.6f, 0.0f, i % 2 ? -0.6f : 0.6f});
            piece.setLayer(5);
            piece.addComponent<engine::BoxCollider>().setSize({1.1f, 1.1f, 1.1f});
            auto& rb = piece.addComponent<engine::RigidBody>();
            rb.setMass(20.0f);
            rb.setIsKinematic(true);
            rb.setUseGravity(false);
            box.rb_objects.push_back(&rb);
        }
        go.setActive(true);
        return box;
    }
};

// With no player car in the level and a collider without a body, the box still breaks, once: the
// intact box and the label go, the shell shows, the pieces fall and are cleared 1.5 s later.
TEST_F(BoxTest, BreaksOnceWithoutAnyCarBody) {
    game::Box& box = crate(0.0f);
    step(2);
    for (const auto& piece : box.rb_objects) {
        EXPECT_EQ(piece->entity().layer(), 0) << "pieces go on the default layer when it wakes";
    }
    Entity& sign = scene().createObject("Sign");
    sign.setTag("Player");
    auto& touch = sign.addComponent<engine::BoxCollider>();
    box.OnTriggerEnter(touch);
    box.OnTriggerEnter(touch);
    EXPECT_TRUE(box.broken());
    EXPECT_FLOAT_EQ(box.force, 100.0f) << "no body, no speed to take";
    EXPECT_FALSE(box.entity().child(0)->activeSelf());
    EXPECT_TRUE(box.rbMaincube->activeSelf());
    EXPECT_FALSE(box.part->activeSelf());
    const Vector3 start = box.rb_objects.front()->transform().position();
    simulate(0.5);
    ASSERT_TRUE(box.rb_objects.front());
    EXPECT_LT(box.rb_objects.front()->transform().position().y, start.y);
    simulate(1.1);
    for (const auto& piece : box.rb_objects) {
        EXPECT_FALSE(piece) << "pieces are cleared";
    }
}

// A car driving into the crate sends its pieces flying on ahead of it, faster than it goes.
TEST_F(BoxTest, ACarBurstsThePiecesAheadOfIt) {
    game::Box& box = crate(12.0f);
    Entity& car = this->car(0, 0.0f);
    game::GameManagerScript::Vehicle = &car;
    step(2);
    car.getComponent<engine::RigidBody>()->setVelocity({0.0f, 0.0f, 15.0f});
    for (int i = 0; i < 60 && !box.broken(); ++i) {
        step();
    }
    ASSERT_TRUE(box.broken());
    EXPECT_GT(box.force, 1000.0f);
    step(3);
    for (const auto& piece : box.rb_objects) {
        EXPECT_GT(piece->velocity().z, 15.0f);
    }
}

} // namespace

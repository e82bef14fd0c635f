#include "game/level/HeliCopterMovement.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::RigidBodyConstraints;
using engine::Vector3;

class HeliCopterMovementTest : public testing_support::EngineFixture {
protected:
    // A helicopter yawed as the level's is: its left axis points down the track (+z).
    game::HeliCopterMovement& helicopter() {
        engine::Entity& go = scene().createObject("HeliCopter");
        go.transform().setRotation(Quaternion::euler(0.0f, 90.0f, 0.0f));
        auto& move = go.addComponent<game::HeliCopterMovement>();
        move.speed = 10.0f;
        return move;
    }
};

// Each physics step moves it by speed × step along the first flag set: its left axis, down, then up.
TEST_F(HeliCopterMovementTest, MovesAlongTheFirstFlagSet) {
    struct Case {
        bool forward, down, up;
        Vector3 expected;
    };
    const Case cases[] = {
        {true, false, false, {0.0f, 0.0f, 10.0f}}, {false, true, false, {0.0f, -10.0f, 0.0f}},
        {false, false, true, {0.0f, 10.0f, 0.0f}}, {true, true, true, {0.0f, 0.0f, 10.0f}},
        {false, true, true, {0.0f, -10.0f, 0.0f}}, {false, false, false, {}},
    };
    for (const Case& c : cases) {
        game::HeliCopterMovement& move = helicopter();
        move.MoveForward = c.forward;
        move.MoveDown = c.down;
        move.MoveUp = c.up;
        step();
        const Vector3 from = move.transform().position();
        simulate(1.0);
        const Vector3 moved = move.transform().position() - from;
        EXPECT_LT(Vector3::distance(moved, c.expected), 0.25f)
            << c.forward << c.down << c.up << " moved " << moved.x << "," << moved.y << "," << moved.z;
        engine::destroy(&move.entity());
    }
}

// A turn of the visible body always takes 0.3 s, whatever duration is asked for, and ends on the target.
TEST_F(HeliCopterMovementTest, TurnsTheBodyInThreeTenthsOfASecond) {
    game::HeliCopterMovement& move = helicopter();
    engine::Entity& mesh = move.entity().createChild("HeliCopterMesh");
    mesh.transform().setLocalRotation(Quaternion::euler(8.0f, 0.0f, 0.0f));
    move.HeliCopterMesh = &mesh;
    move.ChangeRotation(Quaternion::identity(), 5.0f);
    simulate(0.15);
    const float halfway = mesh.transform().localEulerAngles().x;
    EXPECT_GT(halfway, 1.0f);
    EXPECT_LT(halfway, 7.0f);
    simulate(0.2);
    EXPECT_NEAR(Quaternion::angle(mesh.transform().localRotation(), Quaternion::identity()), 0.0f, 1e-3f);
}

// Coming on pushes the carried body and holds its yaw 0.8 s later; unlocking clears every constraint.
TEST_F(HeliCopterMovementTest, PushesAndSteadiesTheCarriedBody) {
    game::HeliCopterMovement& move = helicopter();
    move.setEnabled(false);
    engine::Entity& load = scene().createObject("Load");
    auto& body = load.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    body.setConstraints(RigidBodyConstraints::FreezePositionX);
    move.AttachedBody = &body;
    move.ForceDirection = {0.0f, 0.0f, 1.0f};
    move.Force = body.mass() * 2.0f;
    step();
    move.setEnabled(true);
    simulate(0.5);
    EXPECT_NEAR(body.velocity().z, 2.0f, 0.05f);
    EXPECT_FALSE(engine::hasAll(body.constraints(), RigidBodyConstraints::FreezeRotationY));
    simulate(0.4);
    EXPECT_TRUE(engine::hasAll(body.constraints(), RigidBodyConstraints::FreezeRotationY |
                                                       RigidBodyConstraints::FreezePositionX));
    move.UnLockYAxisRotation();
    EXPECT_EQ(body.constraints(), RigidBodyConstraints::None);
}

} // namespace

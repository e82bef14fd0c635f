/*
 * Checks that the physics world stays consistent with the scene around it: reloading a scene must
 * reproduce a run exactly, objects kept across the load must go on simulating, and a ray cast
 * between steps must already see changes made to the hierarchy. The first test loads the same
 * tumbling scene twice and compares the end positions. The second takes a table of ways to move a
 * static collider and, for each row, casts a ray before and after the move without running a step
 * in between.
 */
#include "PhysicsScene.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// A scene with a box dropped at an angle onto a slab, so the run depends on every contact.
void tumblingBox(Scene& s) {
    Entity& slab = s.createObject("Slab");
    slab.transform().setPosition({0, -0.5f, 0});
    slab.addComponent<BoxCollider>().setSize({20, 1, 20});
    Entity& box = s.createObject("Box");
    box.transform().setPosition({0, 3, 0});
    box.transform().setRotation(Quaternion::euler(30, 20, 10));
    box.addComponent<BoxCollider>().setSize({1, 0.5f, 2});
    box.addComponent<RigidBody>();
}

} // namespace

TEST_F(PhysicsTest, ASceneReloadRepeatsExactlyAndKeptObjectsCarryOn) {
    eng().scenes().registerScene(1, "Tumble", tumblingBox);
    // Placed at x 100, far from the tumbling scene around the origin, so the kept objects cannot
    // disturb the run being compared.
    Entity& keeper = staticBox("KeptFloor", {100, -0.5f, 0}, {10, 1, 10});
    keepAcrossScenes(&keeper);
    RigidBody& kept = dynamicBox("KeptBox", {100, 0.5f, 0});
    keepAcrossScenes(&kept.entity());

    std::vector<Vector3> ends;
    for (int run = 0; run < 2; ++run) {
        eng().scenes().loadScene(1);
        // Both runs take this same step between the load and the simulation, so they go through an
        // identical sequence of frames.
        step(1);
        physicsSteps(150);
        // Looked up anew in each run, because the reload builds a new box. `ends` stores positions
        // rather than pointers for the same reason.
        Entity* box = Entity::find("Box");
        ASSERT_NE(box, nullptr);
        ends.push_back(box->transform().position());
    }
    // Compared without a tolerance: any state left over from the first run, or a different order
    // of contacts, could show up in the last bits.
    EXPECT_EQ(ends[0], ends[1]) << "bit for bit";
    EXPECT_NEAR(kept.transform().position().y, 0.5f, 0.02f) << "kept objects go on in the new world";
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({100, 5, 0}, {0, -1, 0}, hit));
    // The ray has to meet the kept box's top at y 1 before the kept floor at 0.
    EXPECT_EQ(hit.collider->entity().name(), "KeptBox");
}

TEST_F(PhysicsTest, QueriesBetweenStepsSeeEveryMoveMadeSinceTheLastOne) {
    // A static box under a parent; each row moves it some way between two rays straight down at x = 5.
    struct Move {
        const char* what;
        std::function<void(Entity& parent, Entity& holder, Entity& box)> apply;
    };
    const std::vector<Move> moves = {
        {"its own position",
         [](Entity&, Entity&, Entity& box) {
             box.transform().setLocalPosition({5, 0, 0});
         }},
        {"its parent's position",
         [](Entity& parent, Entity&, Entity&) {
             parent.transform().setPosition({5, 0, 0});
         }},
        {"a re-parenting", [](Entity&, Entity& holder, Entity& box) { box.setParent(&holder, false); }},
        {"its new parent's move, after a query saw the re-parenting",
         [](Entity&, Entity& holder, Entity& box) {
             // The holder first goes to x 0, so the query sees the box under its new parent before
             // that parent moves. The last move is then noticed only if the box is tracked through
             // the holder.
             holder.transform().setPosition({0, 0, 0});
             box.setParent(&holder, false);
             RaycastHit seen;
             EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, seen));
             holder.transform().setPosition({5, 0, 0});
         }},
        {"its parent's move, after another collider under that parent went",
         [](Entity& parent, Entity&, Entity&) {
             auto& other = parent.createChild("Other").addComponent<BoxCollider>();
             other.setSize({1, 1, 1});
             RaycastHit seen;
             EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, seen));
             // Removing one collider must not stop the parent's moves from reaching the other one.
             // The ray after it makes the query side take in the removal before the parent moves.
             other.setEnabled(false);
             EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, seen));
             parent.transform().setPosition({5, 0, 0});
         }},
    };
    for (const Move& m : moves) {
        Entity& parent = scene().createObject("Parent");
        Entity& holder = scene().createObject("Holder");
        holder.transform().setPosition({5, 0, 0});
        Entity& box = parent.createChild("Box");
        box.addComponent<BoxCollider>().setSize({1, 1, 1});
        RaycastHit hit;
        EXPECT_FALSE(Physics::raycast({5, 5, 0}, {0, -1, 0}, hit)) << m.what;
        // Repeated with nothing changed in between, so a query that finds no pending moves is
        // covered too.
        EXPECT_FALSE(Physics::raycast({5, 5, 0}, {0, -1, 0}, hit)) << m.what << ", asked again";
        m.apply(parent, holder, box);
        ASSERT_TRUE(Physics::raycast({5, 5, 0}, {0, -1, 0}, hit)) << m.what;
        EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f) << m.what;
        // Both have to go: depending on the row, the box now hangs under the parent or the holder.
        destroy(&parent);
        destroy(&holder);
        // Carries out the destruction, so that a box left at x 5 cannot be hit by the next row's
        // first ray.
        step();
    }
}

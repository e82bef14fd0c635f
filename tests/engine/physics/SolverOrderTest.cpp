#include "PhysicsScene.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using testing_support::PhysicsTest;

namespace {

constexpr float kFarX = 60.0f;

// A two-part body tumbling down a ramp onto a road of three slabs, so each step it has several contacts
// with several objects, solved one after another.
RigidBody& tumbler(Scene& s) {
    Entity& ramp = s.createObject("Ramp");
    ramp.transform().setPosition({0, 1, -4});
    ramp.transform().setRotation(Quaternion::euler(20, 0, 0));
    ramp.addComponent<BoxCollider>().setSize({6, 0.5f, 6});
    for (int i = 0; i < 3; ++i) {
        Entity& slab = s.createObject("Slab");
        slab.transform().setPosition({0, -0.5f, 2.0f + 4.0f * static_cast<float>(i)});
        slab.addComponent<BoxCollider>().setSize({6, 1, 4});
    }
    Entity& body = s.createObject("Tumbler");
    body.transform().setPosition({0, 3.5f, -6});
    body.transform().setRotation(Quaternion::euler(10, 25, 15));
    body.addComponent<BoxCollider>().setSize({1.6f, 0.5f, 3.6f});
    Entity& cab = body.createChild("Cab");
    cab.transform().setLocalPosition({0, 0.5f, -0.4f});
    cab.addComponent<BoxCollider>().setSize({1.2f, 0.5f, 1.6f});
    auto& rb = body.addComponent<RigidBody>();
    rb.setMass(1000.0f);
    rb.setVelocity({0, 0, 9});
    return rb;
}

// Boxes far to the side landing, bouncing and vanishing at their own times, so contacts come and go
// elsewhere all through the tumbler's run.
std::vector<RigidBody*> bystanders(Scene& s) {
    Entity& floor = s.createObject("FarFloor");
    floor.transform().setPosition({kFarX, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({30, 1, 30});
    std::vector<RigidBody*> out;
    for (int i = 0; i < 8; ++i) {
        Entity& box = s.createObject("Bystander");
        const float f = static_cast<float>(i);
        box.transform().setPosition({kFarX - 10.0f + 2.5f * f, 1.0f + 0.7f * f, -8.0f + 2.0f * f});
        box.transform().setRotation(Quaternion::euler(13.0f * f, 7.0f * f, 29.0f * f));
        box.addComponent<BoxCollider>().setSize({1, 0.6f, 1.4f});
        out.push_back(&box.addComponent<RigidBody>());
    }
    return out;
}

} // namespace

// Whatever goes on far away, a body's run is the same bit for bit: its contacts are solved in one
// order however the other bodies' contacts come and go.
TEST_F(PhysicsTest, ABodysRunDoesNotDependOnBodiesFarAway) {
    std::vector<std::vector<Vector3>> runs;
    std::vector<RigidBody*> others;
    for (const bool crowd : {false, true}) {
        eng().scenes().registerScene(1, "Tumble", [crowd, &others](Scene& s) {
            tumbler(s);
            if (crowd) {
                others = bystanders(s);
            }
        });
        eng().scenes().loadScene(1);
        step(1);
        std::vector<Vector3> path;
        for (int i = 0; i < 200; ++i) {
            physicsSteps(1);
            if (i % 25 == 10 && !others.empty()) {
                destroy(&others.back()->entity());
                others.pop_back();
            }
            if (const Entity* t = Entity::find("Tumbler")) {
                path.push_back(t->transform().position());
            }
        }
        others.clear();
        runs.push_back(path);
    }
    ASSERT_EQ(runs[0].size(), 200u);
    ASSERT_EQ(runs[1].size(), 200u);
    for (std::size_t i = 0; i < runs[0].size(); ++i) {
        ASSERT_EQ(runs[0][i], runs[1][i]) << "step " << i;
    }
    EXPECT_GT(runs[0].back().z, 0.0f) << "the tumbler reached the road";
}

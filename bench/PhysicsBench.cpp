/*
 * Measures single physics steps with a car driving at full throttle along a long straight track.
 * The scene builder lays alternating box and mesh colliders, the benchmark puts a default car near
 * the start, and the loop calls the physics world directly, so no other frame work is timed. When
 * the car nears the end it is put back, which lets the loop run for as many iterations as it
 * likes.
 */
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/util/Log.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPieces = 200;
constexpr float kPieceLength = 10.0f;
constexpr float kHalfWidth = 6.0f;

// A straight road of 200 pieces, boxes and flat meshes in turn, like a track assembled from patches.
void buildTrack(engine::Scene& scene) {
    for (int i = 0; i < kPieces; ++i) {
        const float z = static_cast<float>(i) * kPieceLength;
        engine::Entity& piece = scene.createObject("Piece");
        if (i % 2 == 0) {
            // A box is placed by its centre and a mesh by its near edge. Piece 2 has z = 20 and
            // centre 25, covering 20 to 30, and piece 3 starts at 30. The box top is -0.5 + 0.5 =
            // 0, level with the mesh.
            piece.transform().setPosition({0.0f, -0.5f, z + 0.5f * kPieceLength});
            piece.addComponent<engine::BoxCollider>().setSize({2.0f * kHalfWidth, 1.0f, kPieceLength});
        } else {
            piece.transform().setPosition({0.0f, 0.0f, z});
            // Both triangles wind so that their edge cross product points up, for instance
            // (0,0,10) x (12,0,10) = (0,120,0).
            piece.addComponent<engine::MeshCollider>().setMesh({{-kHalfWidth, 0.0f, 0.0f},
                                                                {kHalfWidth, 0.0f, 0.0f},
                                                                {kHalfWidth, 0.0f, kPieceLength},
                                                                {-kHalfWidth, 0.0f, kPieceLength}},
                                                               {0, 3, 2, 0, 2, 1});
        }
    }
}

void BM_PhysicsStepCarOnTrack(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Engine eng;
    eng.scenes().registerScene(0, "Bench", buildTrack);
    eng.scenes().loadNow(0);
    engine::Entity& car =
        engine::DefaultCar::build(*eng.scenes().activeScene(), {0.0f, engine::DefaultCar::kRideHeight, 5.0f});
    car.getComponent<engine::RigidBody>()->setConstraints(engine::RigidBodyConstraints(98));
    car.getComponent<engine::VehicleController>()->setThrottle(1.0f);
    engine::PhysicsWorld& physics = engine::PhysicsWorld::current();
    // 200 * 10 - 50 = 1950, which leaves 50 units of road for the step that crosses the limit.
    const float end = static_cast<float>(kPieces) * kPieceLength - 50.0f;
    for (auto _ : state) {
        physics.fixedStep(0.02f);
        // Back to the start before the road runs out; the car keeps its speed.
        if (car.transform().position().z > end) {
            car.transform().setPosition({0.0f, car.transform().position().y, 5.0f});
        }
    }
}
BENCHMARK(BM_PhysicsStepCarOnTrack)->Unit(benchmark::kMicrosecond);

} // namespace

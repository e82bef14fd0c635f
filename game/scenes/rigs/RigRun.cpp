/*
 * Builds a private engine holding the track and a car, which the caller then advances frame by
 * frame and questions about its wheels and tilt. The constructor does the whole setup, so the
 * car's pointers are set before the first step; they point into the scene held by engine_.
 */
#include "game/scenes/rigs/RigRun.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {
constexpr float kUprightDegrees = 30.0f;
// The car starts a little above the run-up and settles onto its wheels.
constexpr float kDropHeight = 0.1f;
} // namespace

RigRun::RigRun(const RigTrack& track) : engine_(std::make_unique<Engine>()) {
    // The track is captured by value, so the scene keeps its own copy of the figures.
    engine_->scenes().registerScene(0, "Rig", [track](Scene& scene) { track.build(scene); });
    engine_->scenes().loadNow(0);
    Scene& scene = *engine_->scenes().activeScene();
    car_ = &DefaultCar::build(scene, {0.0f, DefaultCar::kRideHeight + kDropHeight, 0.0f});
    body_ = car_->getComponent<RigidBody>();
    controller_ = car_->getComponent<VehicleController>();
    body_->setConstraints(RigidBodyConstraints(98));
    controller_->setThrottle(1.0f);
}

RigRun::~RigRun() = default;

void RigRun::step() {
    engine_->frame(kFrameSeconds);
}

double RigRun::seconds() const {
    return engine_->time().time();
}

// A missing wheel fails this test, yet noneGrounded() skips it.
bool RigRun::allGrounded() const {
    for (const auto& w : controller_->wheels) {
        if (!w || !w->isGrounded()) {
            return false;
        }
    }
    return true;
}

bool RigRun::noneGrounded() const {
    for (const auto& w : controller_->wheels) {
        if (w && w->isGrounded()) {
            return false;
        }
    }
    return true;
}

// The y of the up vector is the cosine of the tilt: 20 degrees gives 0.94, above the limit of
// 0.87.
bool RigRun::upright() const {
    return car_->transform().up().y >= std::cos(kUprightDegrees * math::kDeg2Rad);
}

} // namespace game

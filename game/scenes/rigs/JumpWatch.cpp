/*
 * Folds one car state per step into running maxima and timers, which come out right only if
 * observe runs once for each step, with that step's length.
 */
#include "game/scenes/rigs/JumpWatch.h"

#include "engine/core/Entity.h"
#include "engine/vehicle/DefaultCar.h"
#include "engine/vehicle/VehicleController.h"
#include "game/scenes/rigs/RigRun.h"
#include "game/scenes/rigs/RigTrack.h"

#include <algorithm>

namespace game {

using namespace engine;

void JumpWatch::observe(const RigRun& run, double dt) {
    const Vector3 p = run.car().transform().position();
    maxHeight_ = std::max(maxHeight_, p.y - DefaultCar::kRideHeight);
    topSpeed_ = std::max(topSpeed_, run.controller().speedKmh());
    if (run.noneGrounded()) {
        airborne_ += dt;
        flight_ += dt;
        longestFlight_ = std::max(longestFlight_, flight_);
    } else {
        flight_ = 0.0;
    }
    // A single step with a wheel up or the car tilted restarts the count: 0.4 s of rest followed
    // by a hop counts for nothing.
    if (hasFlown() && run.allGrounded() && run.upright()) {
        settled_ += dt;
        landed_ = settled_ >= kSettleSeconds;
    } else {
        settled_ = 0.0;
    }
    // Fell short of the landing: this run is over.
    failed_ = p.y < RigTrack::kFloor * 0.5f;
}

} // namespace game

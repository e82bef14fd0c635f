/*
 * Compares the wheels' contact with that of the last update: the present state sets the trail's
 * rate, and a change of state fires one burst.
 */
#include "game/scenes/rigs/RigDust.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/VehicleController.h"
#include "engine/vehicle/WheelCollider.h"

namespace game {

using namespace engine;

void RigDust::LateUpdate() {
    if (!car || !trail) {
        return;
    }
    bool grounded = false;
    for (const auto& w : car->wheels) {
        grounded = grounded || (w && w->isGrounded());
    }
    trail->rateOverTime = grounded ? trailRate : 0.0f;
    if (grounded != wasGrounded_) {
        if (!grounded && burst) {
            burst->transform().setPosition(car->transform().position());
            burst->emit(takeOffCount);
        } else if (grounded) {
            trail->emit(landingCount);
        }
    }
    // Starts out true, so a car first seen in the air throws its take-off burst at once.
    wasGrounded_ = grounded;
}

} // namespace game

#include "game/scenes/rigs/FlipRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/math/Math.h"
#include "engine/physics/RigidBody.h"
#include "game/scenes/rigs/JumpWatch.h"
#include "game/scenes/rigs/RigRun.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

// Pitch about the world x axis; under mask 98 the car turns about nothing else.
float pitchOf(const Quaternion& q) {
    return 2.0f * std::atan2(q.x, q.w);
}

float wrapped(float radians) {
    return std::remainder(radians, 2.0f * math::kPi);
}

} // namespace

nlohmann::json FlipRig::run() {
    const RigTrack track;
    RigRun rig(track);
    JumpWatch watch;
    const float dt = static_cast<float>(RigRun::kFrameSeconds);
    float pitch = pitchOf(rig.car().transform().rotation());
    float turned = 0.0f;
    float goal = 0.0f;
    bool flipping = false;
    bool done = false;
    while (!watch.finished() && rig.seconds() < kMaxSeconds) {
        RigidBody& body = rig.body();
        if (!done && rig.noneGrounded() && rig.car().transform().position().z > RigTrack::kRampStart) {
            if (!flipping) {
                // One back flip from the take-off pitch, ending level: turn until the nose is flat again.
                flipping = true;
                turned = 0.0f;
                goal = -(2.0f * math::kPi + pitch);
            }
            // Full input towards the goal, then full input against the spin once it would just stop there.
            const float spin = body.angularVelocity().x;
            const float left = goal - turned;
            const float stopping = spin * spin / (2.0f * kPitchRate);
            float input = left < 0.0f ? -1.0f : 1.0f;
            if (std::fabs(left) <= stopping && spin * left > 0.0f) {
                input = -input;
            }
            if (std::fabs(left) < 0.05f && std::fabs(spin) < kPitchRate * dt) {
                input = 0.0f;
                done = true;
            }
            body.addTorque(body.rotation() * Vector3::right() * (input * kPitchRate * dt),
                           ForceMode::VelocityChange);
        }
        rig.step();
        const float now = pitchOf(rig.car().transform().rotation());
        if (flipping) {
            turned += wrapped(now - pitch);
        }
        pitch = now;
        watch.observe(rig, RigRun::kFrameSeconds);
    }
    // The turn is measured while airborne; the last few degrees happen as the wheels settle on landing,
    // so a rotation counts when the car came down upright.
    return {{"full_rotations", static_cast<int>(std::lround(std::fabs(turned) / (2.0f * math::kPi)))},
            {"landed", watch.landed()},
            {"turned_degrees", turned * math::kRad2Deg},
            {"max_height", watch.maxHeight()},
            {"airborne_seconds", watch.airborneSeconds()},
            {"seconds", rig.seconds()},
            {"physics_steps", rig.engine().physicsSteps()}};
}

} // namespace game
